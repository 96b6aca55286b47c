/*
 * Maps between world units and output pixels around the camera object's position, flipping y
 * because pixels count downwards, and lets the world do the same through whichever camera is main
 * at the time of the call.
 */
#include "platform/render/camera.h"

#include "platform/core/world.h"

namespace eng {

Vec2 Camera::centre() const { return transform().position().xy(); }

float Camera::pixels_per_unit(const Viewport& vp) const {
  // With height 720 and half_height 5 a unit is 72 pixels; a half_height of zero or less gives 1
  // instead of a division by zero.
  return half_height > 0 ? float(vp.height) / (2.0f * half_height) : 1.0f;
}

Vec2 Camera::world_to_screen(Vec2 world, const Viewport& vp) const {
  float ppu = pixels_per_unit(vp);
  Vec2 c = centre();
  return {(world.x - c.x) * ppu + float(vp.width) * 0.5f, float(vp.height) * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::screen_to_world(Vec2 pixels, const Viewport& vp) const {
  float ppu = pixels_per_unit(vp);
  Vec2 c = centre();
  return {c.x + (pixels.x - float(vp.width) * 0.5f) / ppu, c.y + (float(vp.height) * 0.5f - pixels.y) / ppu};
}

void Camera::on_attach() {
  World& w = world();
  if (w.screen_to_world) return;
  // Through world.viewport(), so the mapping works headless too.
  w.screen_to_world = [&w](Vec2 pixels, Vec2& out) {
    Camera* cam = main_camera(w);
    if (!cam) return false;
    out = cam->screen_to_world(pixels, w.viewport());
    return true;
  };
}

Camera* main_camera(World& world) {
  Camera* tagged = nullptr;
  world.for_each_with_tag("MainCamera", [&](GameObject& o) {
    if (!tagged) tagged = o.get<Camera>();
  });
  return tagged ? tagged : world.find_first<Camera>();
}

}  // namespace eng
