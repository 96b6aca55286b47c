/*
 * Drives one camera object that carries panning, zooming and shaking at once, all of which act on
 * the same transform. Tests write pointer input into the world and step a frame, or call the zoom
 * directly and look at once. Zooming out switches panning off and holds the camera in place. The
 * shake shows only while a frame is drawn, so panning and zooming work from the resting position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/camerashake.h"
#include "camera/pan_zoom.h"
#include "camera/zomm_in_and_out.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace {

// Starts in the close view at x -4, with panning limited to -6 to 6. The position is set before
// flush_awake because the shake notes where the camera stands when it wakes.
struct BattleCamera : ::testing::Test {
  eng::World w{5};
  eng::GameObject& cam = w.create("main camera");
  eng::Camera& camera = cam.add<eng::Camera>();
  sl::PanZoom& pan = cam.add<sl::PanZoom>();
  sl::ZommInAndOut& zoom = cam.add<sl::ZommInAndOut>();
  sl::Camerashake& shake = cam.add<sl::Camerashake>();

  BattleCamera() {
    w.echo_log = false;
    cam.set_tag("MainCamera");
    cam.add<eng::RigidBody>(eng::BodyType::Kinematic).set_gravity_scale(0);
    camera.half_height = 2.5f;
    pan.minX = -6;
    pan.maxX = 6;
    zoom.zoommedIn = true;
    zoom.zoomInCoord = {-4, -2, -10};
    zoom.zoomOutCoord = {0, 0, -10};
    shake.amplitude = 0.1f;
    cam.transform().set_local_position(zoom.zoomInCoord);
    w.flush_awake();
    w.frame();
  }
  float x() const { return cam.transform().position().x; }
  // 1920x1080 at 2.5 half-height: 216 pixels a world unit.
  void press(float px) { pointer(px, true, true); }
  void hold(float px) { pointer(px, false, true); }
  void release(float px) { pointer(px, false, false); }
  // Each call steps one whole frame with this input. The pointer counts as released only when it
  // is neither pressed nor held.
  void pointer(float px, bool down, bool held) {
    w.input().pointer_pixels = {px, 540};
    w.input().pointer_down = down;
    w.input().pointer_held = held;
    w.input().pointer_up = !held && !down;
    w.frame();
  }
  // Works from where the camera stands now, so after a drag it gives the world point that has come
  // under the finger.
  eng::Vec2 under_pointer() {
    eng::Vec2 p;
    w.screen_to_world(w.input().pointer_pixels, p);
    return p;
  }
};

TEST_F(BattleCamera, DragKeepsTheTouchedPointUnderTheFingerWithinBounds) {
  press(960);
  float touched = pan.touchStart.x;
  EXPECT_FLOAT_EQ(x(), -4);  // a press alone moves nothing
  hold(960 - 216);           // one unit to the left: the view follows right
  EXPECT_NEAR(x(), -3, 1e-4);
  EXPECT_NEAR(under_pointer().x, touched, 1e-4);
  hold(960 - 216 * 30);  // far past the bound
  EXPECT_FLOAT_EQ(x(), 6);
  // Without the bound the camera would be at 26 and then 25, still past 6, and would seem stuck on
  // the way back. It has to move at once, so distance dragged beyond the bound must not pile up.
  hold(960 - 216 * 29);  // back: moves at once
  EXPECT_LT(x(), 6);
  release(960 - 216 * 29);
  float left = x();
  w.frame();
  EXPECT_FLOAT_EQ(x(), left);  // no drift after release
  // The same in the other direction: 30 units to the right stop at -6. The last check shows that
  // dragging leaves y alone.
  press(960 + 216 * 30);
  hold(960 + 216 * 60);
  EXPECT_FLOAT_EQ(x(), -6);
  EXPECT_FLOAT_EQ(cam.transform().position().y, -2);
}

TEST_F(BattleCamera, PureTapLeavesTheCamera) {
  press(500);
  release(500);
  EXPECT_FLOAT_EQ(x(), -4);
}

// The fixture starts zoomed in, so the first toggle goes out. Three toggles cover both directions
// and a return to the first view, and panning is on only in the close view.
TEST_F(BattleCamera, ZoomStatesToggleAndPinTheZoomedOutView) {
  struct Step {
    bool in, out;
    float halfHeight;
    eng::Vec3 at;
    bool panning;
  } steps[] = {{false, true, 5, {0, 0, -10}, false}, {true, false, 2.5f, {-4, -2, -10}, true}, {false, true, 5, {0, 0, -10}, false}};
  for (const Step& s : steps) {
    zoom.AdjustZoom();
    EXPECT_EQ(zoom.zoommedIn, s.in);
    EXPECT_EQ(zoom.zoomedOut, s.out);
    EXPECT_FLOAT_EQ(camera.half_height, s.halfHeight);
    EXPECT_EQ(cam.transform().position(), s.at);
    EXPECT_EQ(pan.enabled, s.panning);
  }
  // Zoomed out, touches and pushes do not move the camera.
  press(960);
  hold(200);
  // The push has to be cancelled as well as the movement, or the body would keep its speed after
  // the frame.
  cam.get<eng::RigidBody>()->set_velocity({3, 0});
  w.frame();
  EXPECT_EQ(cam.transform().position(), zoom.zoomOutCoord);
  EXPECT_FLOAT_EQ(cam.get<eng::RigidBody>()->velocity().x, 0);
}

// With neither flag set there is no view to toggle from, so size, place and panning all stay as
// they are.
TEST_F(BattleCamera, AdjustZoomWithNeitherFlagDoesNothing) {
  zoom.zoommedIn = false;
  zoom.zoomedOut = false;
  zoom.AdjustZoom();
  EXPECT_FLOAT_EQ(camera.half_height, 2.5f);
  EXPECT_EQ(cam.transform().position(), zoom.zoomInCoord);
  EXPECT_TRUE(pan.enabled);
}

TEST_F(BattleCamera, ShakeIsAGentleDecayingOffsetAroundWhereTheCameraStands) {
  pan.MoveCame(100);  // at the right bound
  eng::Vec3 rest = cam.transform().position();
  // The shake remembers where the camera woke, at x -4, but it must swing around rest, where x is
  // 6.
  EXPECT_EQ(shake.initial, zoom.zoomInCoord);
  std::vector<eng::Vec3> drawn;
  // Called while the frame is being drawn, the one moment when the offset is visible. After the
  // frame the camera is back at rest.
  w.draw = [&](eng::World&) { drawn.push_back(cam.transform().position()); };
  shake.Setbool(true);
  for (int i = 0; i < 60; ++i) {
    w.frame();
    // Between frames the camera stands at rest: dragging never sees the offset.
    EXPECT_EQ(cam.transform().position(), rest);
  }
  float biggest = 0, late = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    float off = (drawn[i] - rest).length();
    biggest = std::max(biggest, off);
    // At 60 frames a second, frame 36 lies 0.6 s after the start, when the shake must be over.
    if (i >= 36) late = std::max(late, off);
    // The camera rests exactly on the bound, so an offset to the right has to be cut off and not
    // show what lies beyond.
    EXPECT_LE(drawn[i].x, pan.maxX);
    EXPECT_FLOAT_EQ(drawn[i].z, rest.z);
  }
  EXPECT_GT(biggest, 0.02f);
  // Each axis may be off by 0.1, so the diagonal reaches 0.1414 at most; the small extra allows
  // for rounding.
  EXPECT_LE(biggest, 0.1f * std::sqrt(2.0f) + 1e-5f);
  EXPECT_EQ(late, 0);  // over within half a second
  // The flag staying raised does not shake again; a new rise does.
  EXPECT_FALSE(shake.shaking());
  shake.Setbool(false);
  // The shake starts on the change from lowered to raised, so the lowered flag needs a frame of
  // its own to be noticed.
  w.frame();
  shake.Setbool(true);
  w.frame();
  w.frame();
  EXPECT_TRUE(shake.shaking());
}

}  // namespace

// Fitted to the window, the zoomed-out view follows the window's shape, even mid-battle.
TEST_F(BattleCamera, FittedZoomedOutViewFollowsTheWindowShape) {
  zoom.fitToWindow = true;
  w.viewport() = {1024, 768};
  zoom.ZoomOut();
  sl::ZoomedOutView narrow = sl::FitZoomedOutView(1024.0f / 768.0f, zoom.fit);
  EXPECT_FLOAT_EQ(camera.half_height, narrow.halfHeight);
  EXPECT_FLOAT_EQ(cam.transform().position().x, narrow.centre.x);
  EXPECT_FLOAT_EQ(cam.transform().position().y, narrow.centre.y);
  w.viewport() = {2560, 1080};
  // Only the window has changed and no zoom call was made, so the frame itself has to fit the view
  // again.
  w.frame();
  sl::ZoomedOutView wide = sl::FitZoomedOutView(2560.0f / 1080.0f, zoom.fit);
  EXPECT_FLOAT_EQ(camera.half_height, wide.halfHeight);
  EXPECT_FLOAT_EQ(cam.transform().position().y, wide.centre.y);
  // Zooming in still takes the close view.
  zoom.ZoomIn();
  EXPECT_FLOAT_EQ(camera.half_height, 2.5f);
}
