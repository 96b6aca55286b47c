/*
 * Checks where pointer input goes: which button a press and release fires, which of several
 * overlapping targets a tap reaches, and how a slider follows a drag. Tests set the pointer state
 * and run a frame, mostly through the fixture's pointer, then read click counts and values.
 * Positions are in the 1080p reference size unless a test changes the viewport. The routing tests
 * stack canvases by sorting order to see what a modal, a panel or a label lets through to the
 * controls and the world below.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace {

using eng::Vec2;
using uitest::element;

struct Clicks {
  int a = 0, b = 0;
};

// Two buttons side by side at the 1080p reference size.
struct UiButton : testing::Test {
  // The world comes first because the pointer, the canvas and the buttons are built from it in the
  // order declared.
  eng::World w;
  uitest::Pointer pointer{w};
  Clicks clicks;
  eng::GameObject& canvas = uitest::canvas(w);
  eng::Button& a = element<eng::Button>(w, canvas, "A", {100, 100}, {200, 100}, "A", [this] { ++clicks.a; });
  eng::Button& b = element<eng::Button>(w, canvas, "B", {400, 100}, {200, 100}, "B", [this] { ++clicks.b; });
  // The first two are the centres of A (x 100 to 300) and B (x 400 to 600); the third lies on
  // neither.
  const Vec2 on_a{200, 150}, on_b{500, 150}, nowhere{1000, 800};
};

TEST_F(UiButton, FiresOnReleaseOverItselfOnly) {
  pointer.down(on_a);
  EXPECT_EQ(clicks.a, 0) << "not on press";
  EXPECT_TRUE(a.shows_pressed());
  pointer.move({210, 160});
  pointer.up({210, 160});
  EXPECT_EQ(clicks.a, 1);
  EXPECT_FALSE(a.shows_pressed());

  pointer.down(on_a);
  pointer.move(nowhere);
  EXPECT_FALSE(a.shows_pressed()) << "slid off";
  pointer.up(nowhere);
  // Press and release must land on the same button: A to B fires neither, and a press on empty
  // space does not turn into a click on A.
  pointer.down(on_a);
  pointer.up(on_b);
  pointer.down(nowhere);
  pointer.up(on_a);
  EXPECT_EQ(clicks.a, 1);
  EXPECT_EQ(clicks.b, 0);

  pointer.down(on_a);
  pointer.move(nowhere);
  pointer.move(on_a);  // back over it before letting go
  pointer.up(on_a);
  EXPECT_EQ(clicks.a, 2);
}

TEST_F(UiButton, PressAndReleaseInOneFrameIsATap) {
  w.input().pointer_pixels = on_b;
  // A quick tap can begin and end between two frames, so both flags arrive together and
  // pointer_held is never seen set.
  w.input().pointer_down = w.input().pointer_up = true;
  w.frame();
  EXPECT_EQ(clicks.b, 1);
}

TEST_F(UiButton, DisabledOrDestroyedButtonsDoNotFire) {
  a.interactable = false;
  pointer.tap(on_a);
  EXPECT_EQ(clicks.a, 0);
  pointer.down(on_b);
  // Destroyed between press and release, so the release must find no button to fire. The member b
  // must not be used after this.
  w.destroy(b.object());
  pointer.up(on_b);
  EXPECT_EQ(clicks.b, 0);
}

TEST_F(UiButton, SmallButtonsTakeTapsAcrossTheMinimumTarget) {
  // 20x20 centred on (1000, 500): its target reaches 24 px each way.
  element<eng::Button>(w, canvas, "tiny", {990, 490}, {20, 20}, "", [this] { ++clicks.b; });
  // 22 from the centre is outside the drawn button, which reaches 10, but inside the 24 of its
  // target; 27 is outside both.
  pointer.tap({1000 + 22, 500});
  pointer.tap({1000, 500 - 22});
  EXPECT_EQ(clicks.b, 2);
  pointer.tap({1000 + 27, 500});
  pointer.tap({1000, 500 + 27});
  EXPECT_EQ(clicks.b, 2);
}

TEST_F(UiButton, ScaledOutputUsesOutputPixels) {
  w.viewport() = {3840, 2160};
  // Twice the reference size, so B's centre (500, 150) lies at output pixel (1000, 300).
  pointer.tap(on_b * 2);
  EXPECT_EQ(clicks.b, 1);
  // Output (500, 150) is (250, 75) in reference pixels, above the top edge of A at 100.
  pointer.tap(on_b);  // the 1080p spot is nothing at twice the size
  EXPECT_EQ(clicks.b, 1);
}

// A phone held sideways: 2532 x 1170 pixels, 3 to the CSS px, so a fingertip is
// about 122 reference px. Taps near a small target reach it; where two grown areas
// meet, the nearer target; a drawn button always takes its own taps; a panel takes a
// near miss of a target only where it hides that target.
TEST(UiRouting, OnAPhoneTapAreasGrowToAFingertipAndTheNearestTargetWins) {
  eng::World w;
  w.viewport() = {2532, 1170};
  w.viewport().pixels_per_point = 3;
  eng::GameObject& c = uitest::canvas(w);
  // Placing goes by the top-left corner, so half of the 20 px size is taken off the centre.
  auto tiny = [&](const char* name, Vec2 centre) {
    element<eng::Button>(w, c, name, centre - Vec2{10, 10}, {20, 20}, "");
  };
  tiny("lone", {300, 300});
  tiny("left", {800, 300});
  tiny("right", {900, 300});
  tiny("beside big", {1200, 300});
  element<eng::Button>(w, c, "big", {1230, 250}, {200, 100}, "big");
  tiny("beside panel", {1600, 300});
  element<eng::Panel>(w, c, "panel", {1615, 100}, {300, 400});
  tiny("hidden", {1600, 800});
  element<eng::Panel>(w, c, "cover", {1550, 750}, {150, 100});
  // A frame has to run before hit() is asked directly, so that the new elements are laid out.
  w.frame();
  const struct {
    Vec2 tap;
    // Half a fingertip is about 61, so 58 reaches "lone" and 66 does not. "left" and "right" are
    // 100 apart and meet at 850, which splits 845 from 855. At 1235 the tap is on "big" itself, at
    // 1225 in the gap. 1650 is on the panel but within reach of the visible button beside it; at
    // 1655 the button is wholly under "cover", which keeps the tap.
    const char* reaches;  // "" for nothing
  } cases[] = {
      {{300 + 58, 300}, "lone"},         {{300, 300 - 58}, "lone"},     {{300 + 66, 300}, ""},
      {{845, 300}, "left"},              {{855, 300}, "right"},         {{1235, 300}, "big"},
      {{1225, 300}, "beside big"},       {{1650, 300}, "beside panel"}, {{1700, 300}, "panel"},
      {{1655, 800}, "cover"},            {{1530, 800}, ""},
  };
  for (const auto& k : cases) {
    const eng::ui::UiItem* got = eng::ui::UiSystem::of(w).hit(w, k.tap);
    const std::string name = got && got->widget ? got->widget->object().name() : "";
    EXPECT_EQ(name, k.reaches) << "a tap at " << k.tap.x << ", " << k.tap.y;
  }
}

// Answering true from HandlesTap marks the object as a taker of world taps, and the count shows
// how many got past the UI.
struct Tappable : eng::Behaviour {
  int taps = 0;
  bool HandlesTap() const override { return true; }
  void OnTap() override { ++taps; }
};

// A world collider under the whole screen, buttons on a low canvas, a modal on top.
TEST(UiRouting, ModalCatchesEveryTapWhileShown) {
  eng::World w;
  uitest::Pointer pointer{w};
  eng::GameObject& cam = w.create("cam");
  cam.add<eng::Camera>().half_height = 5;
  eng::GameObject& field = w.create("field");
  // The camera shows 10 units of height, so a box of 100 by 100 lies under any point tapped here.
  eng::Collider::Box(field, {100, 100});
  auto& world_taps = field.add<Tappable>();
  int clicks = 0;
  eng::GameObject& hud = uitest::canvas(w, 0);
  element<eng::Button>(w, hud, "Go", {100, 100}, {200, 100}, "Go", [&] { ++clicks; });
  eng::GameObject& overlay = uitest::canvas(w, 10, "PauseCanvas");
  auto& panel = element<eng::Panel>(w, overlay, "PausePanel", {700, 300}, {520, 480});
  panel.modal = true;
  int resumed = 0;
  element<eng::Button>(w, panel.object(), "Resume", {60, 60}, {300, 100}, "Resume", [&] { ++resumed; });
  w.frame();

  pointer.tap({1800, 1000});
  pointer.tap({200, 150});
  EXPECT_EQ(world_taps.taps, 0);
  EXPECT_EQ(clicks, 0);
  // Resume is placed relative to the panel at (700, 300), so it starts at (760, 360) and this tap
  // at (900, 400) is on it.
  pointer.tap({700 + 200, 300 + 100});
  EXPECT_EQ(resumed, 1) << "the modal's own controls still work";

  overlay.SetActive(false);
  pointer.tap({1800, 1000});
  // The button takes this tap for itself: the field's count stays at the 1 from the tap before.
  pointer.tap({200, 150});
  EXPECT_EQ(world_taps.taps, 1);
  EXPECT_EQ(clicks, 1);

  // A modal canvas catches taps with nothing of its own under them.
  overlay.SetActive(true);
  panel.modal = false;
  overlay.get<eng::Canvas>()->modal = true;
  pointer.tap({1800, 1000});
  pointer.tap({200, 150});
  EXPECT_EQ(world_taps.taps, 1);
  EXPECT_EQ(clicks, 1);
}

TEST(UiRouting, PanelsSwallowTapsButLabelsDoNot) {
  eng::World w;
  uitest::Pointer pointer{w};
  int clicks = 0;
  eng::GameObject& low = uitest::canvas(w, 0);
  element<eng::Button>(w, low, "Under", {100, 100}, {400, 200}, "", [&] { ++clicks; });
  eng::GameObject& high = uitest::canvas(w, 1);
  element<eng::Label>(w, high, "Caption", {100, 100}, {200, 200}, "over");
  element<eng::Panel>(w, high, "Frame", {300, 100}, {200, 200});
  // Through the caption, which covers x 100 to 300, to the button; the next tap at x 400 meets the
  // panel and stops there.
  pointer.tap({200, 200});
  EXPECT_EQ(clicks, 1);
  pointer.tap({400, 200});
  EXPECT_EQ(clicks, 1);
}

TEST(UiRouting, SliderFollowsTheDrag) {
  eng::World w;
  uitest::Pointer pointer{w};
  eng::GameObject& c = uitest::canvas(w);
  auto& s = element<eng::Slider>(w, c, "Volume", {100, 500}, {400, 40});
  std::vector<float> seen;
  s.on_change = [&](float v) { seen.push_back(v); };
  // The track runs from x 100 to 500, so 200 gives (200 - 100) / 400 = 0.25. Later 800 is held at
  // 1, and the release at 300 still counts and gives 0.5.
  pointer.down({200, 520});
  EXPECT_FLOAT_EQ(s.value, 0.25f);
  pointer.move({800, 900});  // past the end, far below: still dragging
  EXPECT_FLOAT_EQ(s.value, 1.0f);
  pointer.up({300, 900});
  EXPECT_FLOAT_EQ(s.value, 0.5f);
  pointer.move({100, 520});
  EXPECT_FLOAT_EQ(s.value, 0.5f) << "released";
  // One call for each change of value, and none for the move after the release.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.5f}));
}

}  // namespace
