/*
 * Follows one press from Begin to its end, which is reported once.
 */
#include "battle/column_press.h"

#include <cmath>

namespace sl {

ColumnPress::Outcome ColumnPress::Follow(const eng::InputState& input, int screenHeight) {
  if (!pressed_) return Outcome::None;
  // The limit scales with height: 12 pixels at 1080, 8 at 720.
  float limit = kSlop * float(screenHeight > 0 ? screenHeight : 1080) / 1080.0f;
  eng::Vec2 moved{input.pointer_pixels.x - start_.x, input.pointer_pixels.y - start_.y};
  // Tested before the release, so letting go far away counts as a drag.
  if (std::hypot(moved.x, moved.y) > limit) {
    pressed_ = false;
    return Outcome::Dragged;
  }
  if (input.pointer_up || !input.pointer_held) {
    pressed_ = false;
    return Outcome::Tapped;
  }
  return Outcome::None;
}

}  // namespace sl
