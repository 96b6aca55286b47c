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
  // Above 0: a place in a chain that Tab walks in this order rather than by rows
  // (the map's levels along the road), entered where its first control reads.
  int focus_order = 0;

  virtual bool tappable() const { return raycast_target; }
  // The keyboard's and a controller's focus may rest on it (buttons, switches, sliders).
  virtual bool focusable() const { return false; }
  // A control a finger aims at (a button, a slider): its tap area grows to a
  // finger's width, and a panel under it never takes the taps it misses by a little.
  virtual bool touch_target() const { return false; }
  // The rectangle that takes taps (reference units): a touch target's grown to
  // `min_side` a side.
  Rect hit_rect(Rect rect, float min_side) const { return touch_target() ? rect.at_least(min_side, min_side) : rect; }
  // `rect` in output pixels; `scale` is pixels per reference unit.
  virtual void draw(Painter& painter, Rect rect, float scale) = 0;
};

// Touch targets are at least this many reference pixels (1080 high) at any size,
constexpr float kMinTouchTarget = 48.0f;
// and at least this many points of the screen (CSS px on a phone): a fingertip.
constexpr float kMinTouchPoints = 44.0f;

}  // namespace eng
