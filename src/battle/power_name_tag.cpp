/*
 * Show fills and places the shared tag, sets its deadline and switches it on; Update switches it
 * off at that deadline. A second Show before then moves the tag and starts its time again.
 */
#include "battle/power_name_tag.h"

#include "base/hud_text.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace sl {

namespace {
constexpr float kBelowButton = 96;  // the buttons are 90 high
}  // namespace

void PowerNameTag::Update() {
  if (world().time().unscaled_time >= until_) object().SetActive(false);
}

void PowerNameTag::Show(std::string_view name, eng::Vec2 buttonPosition) {
  WriteLabelText(world(), label, name);
  if (auto* r = object().get<eng::RectTransform>()) r->position = buttonPosition + eng::Vec2{0, kBelowButton};
  until_ = world().time().unscaled_time + kSeconds;
  object().SetActive(true);
}

}  // namespace sl
