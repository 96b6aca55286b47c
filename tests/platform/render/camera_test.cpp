/*
 * These tests check how a camera turns world points into pixels and back, which camera a world
 * treats as its main one, and that a tap reaches a collider with no renderer present. Each test
 * builds its own world, so no state carries over. The mapping takes the viewport as an argument,
 * which lets one camera be tried at several screen shapes.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

using eng::Camera;
using eng::Vec2;
using eng::Viewport;

TEST(CameraMapping, RoundTripsAndFramesTheViewAtEveryAspect) {
  const Viewport viewports[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}, {3840, 2160}, {1024, 768}};
  for (const Viewport& vp : viewports) {
    SCOPED_TRACE(testing::Message() << vp.width << "x" << vp.height);
    eng::World w;
    Camera& cam = w.create("cam").add<Camera>();
    cam.transform().set_local_position({3, -2, -10});
    cam.half_height = 4;
    // Points off screen must map as well: x = -7 is 10 units left of the camera, beyond the half
    // width of all five viewports.
    for (Vec2 p : {Vec2{3, -2}, Vec2{-7, -5.3f}, Vec2{12, 1.5f}, Vec2{0, 0}}) {
      Vec2 back = cam.screen_to_world(cam.world_to_screen(p, vp), vp);
      EXPECT_NEAR(back.x, p.x, 1e-4);
      EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    // The centre in the middle; half_height up is the top edge; the width follows the aspect.
    Vec2 mid = cam.world_to_screen({3, -2}, vp);
    EXPECT_NEAR(mid.x, vp.width / 2.0f, 1e-3);
    EXPECT_NEAR(mid.y, vp.height / 2.0f, 1e-3);
    EXPECT_NEAR(cam.world_to_screen({3, 2}, vp).y, 0, 1e-3);
    // Pixel y grows downward, so the bottom right corner lies at world y -2 - 4 = -6. At 1920x1080
    // its x is 3 + 4 * 1.78, about 10.1.
    Vec2 corner = cam.screen_to_world({float(vp.width), float(vp.height)}, vp);
    EXPECT_NEAR(corner.x, 3 + 4 * vp.aspect(), 1e-3);
    EXPECT_NEAR(corner.y, -6, 1e-3);
  }
}

TEST(CameraMapping, MainCameraIsTheTaggedOneElseTheFirst) {
  eng::World w;
  Camera& first = w.create("a").add<Camera>();
  EXPECT_EQ(eng::main_camera(w), &first);
  eng::GameObject& tagged = w.create("b");
  tagged.set_tag("MainCamera");
  Camera& main = tagged.add<Camera>();
  EXPECT_EQ(eng::main_camera(w), &main);
  // An inactive camera is passed over even though it still has the tag.
  tagged.SetActive(false);
  EXPECT_EQ(eng::main_camera(w), &first);
}

struct TapCounter : eng::Behaviour {
  int taps = 0;
  bool HandlesTap() const override { return true; }
  void OnTap() override { ++taps; }
};

// No renderer: the camera alone maps the pointer through the world's viewport.
TEST(CameraMapping, HeadlessTapReachesAWorldCollider) {
  eng::World w;
  w.viewport() = {2520, 1080};
  eng::GameObject& cam = w.create("cam");
  cam.transform().set_local_position({0, -1.5f, -10});
  cam.add<Camera>().half_height = 5;
  eng::GameObject& target = w.create("column");
  target.transform().set_local_position({-12, -4, 0});
  eng::Collider::Box(target, {1, 2});
  auto& t = target.add<TapCounter>();
  w.frame();
  Vec2 at = w.find_first<Camera>()->world_to_screen({-12, -4.5f}, w.viewport());
  w.input().pointer_pixels = at;
  w.input().pointer_down = w.input().pointer_held = true;
  w.frame();
  EXPECT_EQ(t.taps, 1);
  // At 1080 pixels for 10 units, 200 pixels are about 1.85 units, enough to leave the collider.
  // The press is set again so that the miss, not a lack of a press, keeps the count at 1.
  w.input().pointer_pixels = {at.x + 200, at.y};
  w.input().pointer_down = true;
  w.frame();
  EXPECT_EQ(t.taps, 1);
}

}  // namespace
