/*
 * Shows the standing order on the buttons by reading the order flags at each update. Update
 * compares the flags with the last reading, starts a pulse when the battle changed the order by
 * itself, repaints the buttons and marks, and then lets Pulse draw over that.
 */
#include "scenes/order_marker.h"

#include <cmath>
#include <numbers>

#include "battle/attackordefend.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace sl {

namespace {
const eng::Color kStanding = eng::Color::rgb(0xFFE08A);
const eng::Color kFlash = eng::Color::rgb(0xFF8A2A);
}  // namespace

// The first flag set wins, in button order; -1 stands for no flags object as well as for no order.
int OrderMarker::Standing() const {
  const eng::GameObject* m = world().get(manager);
  const auto* flags = m ? m->get<Attackordefend>() : nullptr;
  if (!flags) return -1;
  if (flags->attack) return 0;
  if (flags->defend) return 1;
  if (flags->organisedAttack) return 2;
  return -1;
}

void OrderMarker::Update() {
  eng::GameObject* m = world().get(manager);
  const auto* flags = m ? m->get<Attackordefend>() : nullptr;
  if (!flags) return;
  const int standing = Standing();
  // The first read is the battle's opening order, not a change.
  if (last_ != -2 && standing != last_ && standing >= 0 && !playerChose_) {
    if (pulse_ >= 0) Pulse();  // ends the running one at rest before the next
    pulsed_ = standing;
    pulse_ = 0;
    if (eng::GameObject* b = world().get(buttons[size_t(standing)]))
      if (auto* rect = b->get<eng::RectTransform>()) restSize_ = rect->size;
  }
  last_ = standing;
  // A tap excuses just the next update that finds the flags, so a later change by the battle still
  // pulses even if the tap altered nothing.
  playerChose_ = false;

  bool on[3] = {flags->attack, flags->defend, flags->organisedAttack};
  for (size_t i = 0; i < 3; ++i) {
    if (eng::GameObject* b = world().get(buttons[i]))
      if (auto* button = b->get<eng::Button>()) button->color = on[i] ? kStanding : eng::Color{};
    if (eng::GameObject* mark = world().get(marks[i])) mark->SetActive(on[i]);
  }
  // This follows the repaint above, which would otherwise wipe the flash colour.
  if (pulse_ >= 0) {
    pulse_ += world().time().unscaled_delta_time;
    Pulse();
  }
}

// Three swells of the button, orange at their height; at the end it is back at rest.
void OrderMarker::Pulse() {
  eng::GameObject* b = pulsed_ >= 0 ? world().get(buttons[size_t(pulsed_)]) : nullptr;
  auto* rect = b ? b->get<eng::RectTransform>() : nullptr;
  if (pulse_ >= kPulseSeconds || !b) {
    if (rect) rect->size = restSize_;
    pulse_ = -1;
    return;
  }
  // The sine gives three humps: full swell at 0.2, 0.6 and 1.0 s, rest at 0.4, 0.8 and 1.2 s. A
  // button 140 wide peaks at 140 * 1.15 = 161.
  float swell = std::abs(std::sin(3 * std::numbers::pi_v<float> * pulse_ / kPulseSeconds));
  if (rect) rect->size = {restSize_.x * (1 + kPulseGrowth * swell), restSize_.y * (1 + kPulseGrowth * swell)};
  if (auto* button = b->get<eng::Button>(); button && swell > 0.5f) button->color = kFlash;
}

}  // namespace sl
