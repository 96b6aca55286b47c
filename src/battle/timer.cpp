/*
 * Keeps a gauge in the slider's 0 to 1 share, converting to the gauge's range to change it and
 * back to store it. Each update starts a one-step sequence that drains it a frame later.
 */
#include "battle/timer.h"

#include "platform/core/world.h"
#include "platform/ui/slider.h"

namespace sl {

float Timer::GetLevelTime() const {
  const auto* slider = object().get<eng::Slider>();
  if (!slider) return minValue;
  return minValue + slider->value * (maxValue - minValue);
}

void Timer::SetLevelTime(float amount) {
  auto* slider = object().get<eng::Slider>();
  float span = maxValue - minValue;
  if (!slider || !(span > 0)) return;
  // With a range of 2 to 10, a share of 0.5 reads as 6; adding 2 gives 8, stored as 0.75.
  float value = eng::clampf(GetLevelTime() + amount, minValue, maxValue);
  slider->value = (value - minValue) / span;
}

void Timer::Update() {
  if (world().input().key_down(eng::Key::Space)) SetLevelTime(2);
  StartSequence(AddValue());
}

eng::Sequence Timer::AddValue() {
  co_await eng::NextFrame();
  SetLevelTime(-0.32f * world().time().delta_time);
}

}  // namespace sl
