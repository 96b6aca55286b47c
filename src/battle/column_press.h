#pragma once
#include "platform/core/input_state.h"
#include "platform/core/math.h"

namespace sl {

// A press on the deployment column becomes a deployment only when it is let go where
// it began: a press that wanders farther is the start of a camera drag.
class ColumnPress {
 public:
  // How far the pointer may wander, in pixels of a 1080-pixel-high screen.
  static constexpr float kSlop = 12.0f;

  enum class Outcome { None, Tapped, Dragged };

  void Begin(eng::Vec2 pixels) {
    pressed_ = true;
    start_ = pixels;
  }
  // Called once a frame with that frame's input and the screen's height in pixels.
  Outcome Follow(const eng::InputState& input, int screenHeight);
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
  eng::Vec2 start_;
};

}  // namespace sl
