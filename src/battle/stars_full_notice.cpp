/*
 * Lights and pulses the glow while the rounded star count is full, and shows the note until the
 * deadline set by Tell, all in unscaled time.
 */
#include "battle/stars_full_notice.h"

#include <cmath>

#include "battle/stars_display.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace sl {

namespace {
constexpr double kPulsesPerSecond = 1.5;
}  // namespace

void StarsFullNotice::Update() {
  const auto* stars = object().get_in_children<StarsDisplay>();
  // The count is rounded, so 5.5 stars already read as 6.
  full_ = stars && stars->GetStar() >= kFullStars;
  const double now = world().time().unscaled_time;
  if (eng::GameObject* g = world().get(glow)) {
    g->SetActive(full_);
    // Alpha swings from 60 to 240, within a byte.
    if (auto* image = g->get<eng::Image>(); image && full_)
      image->color.a = uint8_t(150 + 90 * std::sin(now * kPulsesPerSecond * 2 * M_PI));
  }
  if (eng::GameObject* n = world().get(note)) n->SetActive(now < noteUntil_);
}

void StarsFullNotice::Tell() { noteUntil_ = world().time().unscaled_time + kNoteSeconds; }

}  // namespace sl
