#pragma once
#include "platform/core/component.h"
#include "platform/render/render_types.h"

namespace eng {

class Painter;

// Something drawn on a canvas. Its name is its object's name.
class Widget : public Component {
 public:
  // While shown, catches every tap on the screen that nothing above it takes
  // (pause, end of battle, shop, advert card, a running transition).
  bool modal = false;
  // Takes taps on its rectangle, so nothing under it gets them.
  bool raycast_target = false;

  virtual bool tappable() const { return raycast_target; }
  // The keyboard's and a controller's focus may rest on it (buttons, switches, sliders).
  virtual bool focusable() const { return false; }
  // The rectangle that takes taps (reference units).
  virtual Rect hit_rect(Rect rect) const { return rect; }
  // `rect` in output pixels; `scale` is pixels per reference unit.
  virtual void draw(Painter& painter, Rect rect, float scale) = 0;
};

// Touch targets are at least this many pixels at 1080p.
constexpr float kMinTouchTarget = 48.0f;

}  // namespace eng
