#pragma once
#include <functional>

#include "platform/ui/widget.h"

namespace eng {

// A value from 0 to 1 set by dragging along the rectangle.
class Slider : public Widget {
 public:
  Slider() { raycast_target = true; }
  float value = 1;
  std::function<void(float)> on_change;
  bool interactable = true;
  Color track = Color::rgb(0x5E3B1B);
  Color fill = Color::rgb(0xF2B632);
  // A read-only meter: no knob, and the groove fills the whole rectangle.
  bool meter = false;

  bool tappable() const override { return true; }
  bool focusable() const override { return !meter; }
  bool touch_target() const override { return !meter; }
  // A key's step along the slider.
  void step(float by);
  void draw(Painter& painter, Rect rect, float scale) override;
  // The pointer at reference x over the slider's reference rectangle.
  void drag_to(float x, Rect rect);
};

}  // namespace eng
