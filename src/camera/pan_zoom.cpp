#include "camera/pan_zoom.h"

#include "platform/core/world.h"

namespace sl {

namespace {
bool PointerWorld(eng::World& world, eng::Vec3& out) {
  eng::Vec2 p;
  if (!world.screen_to_world || !world.screen_to_world(world.input().pointer_pixels, p)) return false;
  out = {p.x, p.y, 0};
  return true;
}
}  // namespace

void PanZoom::TouchStarted() {
  const eng::InputState& in = world().input();
  if (in.pointer_down) dragging_ = PointerWorld(world(), touchStart);
  if (!in.pointer_held && !in.pointer_down) dragging_ = false;
  if (!dragging_) return;
  // Measured through the camera as last moved, so the touched point stays under the finger.
  eng::Vec3 now;
  if (!PointerWorld(world(), now)) return;
  float before = transform().position().x;
  MoveCame(touchStart.x - now.x);
  // At a bound the finger slides over the field; holding on to the point first touched
  // would keep the camera stuck until the finger came all the way back, so the drag
  // goes on from the point under the finger now.
  touchStart.x = now.x + (transform().position().x - before);
}

void PanZoom::MoveCame(float direction) {
  eng::Vec3 p = transform().position();
  p.x = eng::clampf(p.x + direction, minX, maxX);
  transform().set_position(p);
}

void PanZoom::clamP() { MoveCame(0); }

}  // namespace sl
