/*
 * Checks the rectangles worked out for anchored, nested and stretched elements on screens of
 * different shapes. Layout is done in reference pixels, 1080 high, and then scaled by the output
 * height, so a wider screen gives more room at the sides and does not make elements larger.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"

namespace {

using eng::Rect;
using eng::Vec2;

// The small tolerance allows for fractions from scaling: at 720 lines the scale is 2/3.
void expect_rect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

// Anchored corners stay in their corners and everything scales by height.
TEST(UiLayout, AnchorsHoldFromFourThirdsToUltraWide) {
  const eng::Viewport viewports[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}, {1280, 720}, {3840, 2160}};
  for (const eng::Viewport& vp : viewports) {
    SCOPED_TRACE(testing::Message() << vp.width << "x" << vp.height);
    eng::World w;
    w.viewport() = vp;
    eng::GameObject& canvas = w.create("Canvas");
    canvas.add<eng::Canvas>();
    eng::GameObject& pause = w.create("Pause", &canvas);
    // The anchor corner is also the element's own reference point: the right edge sits 20 in from
    // the screen's right, so the left edge is at W - 20 - 120 = W - 140 before scaling.
    eng::RectTransform::place(pause, {1, 0}, {120, 100}, {-20, 20});
    eng::GameObject& stars = w.create("Stars", &canvas);
    eng::RectTransform::place(stars, {0, 1}, {300, 80}, {24, -24});
    eng::GameObject& centre = w.create("Centre", &canvas);
    eng::RectTransform::place(centre, {0.5f, 0.5f}, {600, 400});
    eng::GameObject& inner = w.create("Inner", &centre);
    // The margin of 50 is taken from each side of the parent, so 600 by 400 leaves 500 by 300.
    eng::RectTransform::stretch(inner, 50);

    float s = vp.height / 1080.0f;
    float W = float(vp.width), H = float(vp.height);
    auto px = [&](eng::GameObject& o) { return eng::reference_rect(o, vp)->scaled(s); };
    expect_rect(px(pause), {W - 140 * s, 20 * s, 120 * s, 100 * s});
    expect_rect(px(stars), {24 * s, H - 104 * s, 300 * s, 80 * s});
    expect_rect(px(centre), {W / 2 - 300 * s, H / 2 - 200 * s, 600 * s, 400 * s});
    expect_rect(px(inner), {W / 2 - 250 * s, H / 2 - 150 * s, 500 * s, 300 * s});
  }
}

TEST(UiLayout, StretchedAnchorsGrowWithTheParentAndObjectsOutsideACanvasHaveNoRect) {
  eng::RectTransform rt;
  rt.anchor_min = {0, 0.75f};
  rt.anchor_max = {1, 1};
  rt.size = {-40, 0};
  rt.pivot = {0.5f, 1};
  rt.position = {0, -10};
  // The anchors span 1920 by 270, from y 810 down to 1080, and size is added to that span, giving
  // a width of 1880. The pivot is the middle of the bottom edge, placed at (960, 1070), so the top
  // left is (20, 800). A parent 600 wider adds 600 to the width alone.
  expect_rect(rt.layout({0, 0, 1920, 1080}), {20, 800, 1880, 270});
  expect_rect(rt.layout({0, 0, 2520, 1080}), {20, 800, 2480, 270});

  eng::World w;
  eng::GameObject& loose = w.create("loose");
  eng::RectTransform::place(loose, {0, 0}, {10, 10});
  // With no canvas above it an object has no rectangle, so callers must allow for an empty result.
  EXPECT_FALSE(eng::reference_rect(loose, w.viewport()));
}

}  // namespace
