// A battle played with a game controller: SDL's virtual joystick stands in for one,
// so the events go through SDL's game controller layer as a real pad's would.
#include <SDL.h>
#include <gtest/gtest.h>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "camera/zomm_in_and_out.h"
#include "platform/input/sdl_input.h"
#include "platform/ui/ui_query.h"
#include "support/session_test.h"

namespace {

// Each test runs a scene 1 battle whose frames read their input from one virtual pad. The helpers
// change the pad's state and then step frames, because a change reaches the game only when a frame
// pumps SDL.
struct ControllerBattle : sltest::SessionTest {
  ControllerBattle() : SessionTest(3) {}

  // The input hook and the energy are in place before the scene loads, and the pad is attached
  // last, so its arrival is seen as a plug during play. The 24 energy is what the first test later
  // finds reduced to 14.
  void SetUp() override {
    ASSERT_TRUE(input.open_controllers()) << SDL_GetError();
    w->read_input = [this](eng::World& world) { input.pump(world); };
    session.prefs().SetInt(sl::keys::kEnergy, 24);
    w->load_scene_now(1);
    plug();
  }
  void TearDown() override {
    // A test may end unplugged: unplug() leaves pad null and index at -1, so neither is released
    // twice here.
    if (pad) SDL_JoystickClose(pad);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
  }
  void plug() {
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    frames(1);
  }
  void unplug() {
    SDL_JoystickClose(pad);
    pad = nullptr;
    SDL_JoystickDetachVirtual(index);
    index = -1;
    frames(1);
  }
  // Press and release each get a frame of their own. SDL applies virtual button values at its next
  // joystick update, so setting 1 and then 0 with no frame between would lose the press.
  void press(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(pad, b, 1);
    frames(1);
    SDL_JoystickSetVirtualButton(pad, b, 0);
    frames(1);
  }
  // Returning the axis to 0 makes the next push start from rest; 32767 and -32768 are the two ends
  // of an axis.
  void push(SDL_GameControllerAxis a, Sint16 to) {
    SDL_JoystickSetVirtualAxis(pad, a, to);
    frames(1);
    SDL_JoystickSetVirtualAxis(pad, a, 0);
    frames(1);
  }
  std::string text(const char* name) { return eng::ui::TextOf(*w, name).value_or("(none)"); }

  eng::SdlInput input;
  SDL_Joystick* pad = nullptr;
  int index = -1;
};

// Runs as one continuous battle, so later steps depend on earlier ones: the swordsman takes the
// stars from 3 to 1, and is the first of the 2 fighters counted at the end.
TEST_F(ControllerBattle, DeploysOrdersAndCallsAPowerAndFollowsThePlug) {
  ASSERT_EQ(input.controllers(), 1) << "the virtual pad is a game controller";
  seconds(2);
  ASSERT_EQ(text("stars"), "3");
  press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);  // the first kind: the swordsman
  push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  frames(1);  // the counter shows the count of the frame before
  EXPECT_EQ(text("fighters"), "1");
  EXPECT_EQ(text("stars"), "1");

  press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_TRUE(eng::ui::Shown(*w, "defend mark"));
  press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_TRUE(eng::ui::Shown(*w, "attack mark"));
  EXPECT_FALSE(eng::ui::Shown(*w, "defend mark"));

  // The call costs 10 energy: the 24 stored by SetUp becomes 14.
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(session.prefs().GetInt(sl::keys::kEnergy), 14) << "the dragon is called";

  // Start pauses; the stick then moves the panel's focus and A presses.
  press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(eng::ui::Shown(*w, "pause window"));
  push(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(eng::ui::Shown(*w, "pause window")) << "A pressed the focused resume";

  unplug();
  EXPECT_EQ(input.controllers(), 0);
  plug();
  EXPECT_EQ(input.controllers(), 1) << "plugged in again while the game runs";
  // The replugged pad must drive the same battle. One step back from the first kind wraps to the
  // third, and the left trigger deploys as the right one did.
  press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // back round to the shield-man
  seconds(6);
  push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  frames(1);
  EXPECT_EQ(text("fighters"), "2");
}

TEST_F(ControllerBattle, TheSticksCallTheLegionsTheArrowRainAndTheZoom) {
  // One of each item is stocked, so a count of 0 afterwards shows that the matching control spent
  // it.
  for (std::string_view item : {sl::keys::kSwordLegion, sl::keys::kBowsLegion, sl::keys::kShieldsLegion,
                                sl::keys::kMixteLegion, sl::keys::kArrowRain})
    session.prefs().SetInt(item, 1);
  frames(2);
  const struct {
    const char* what;
    std::string_view item;
    SDL_GameControllerAxis axis;
    Sint16 to;
  } pushes[] = {{"up", sl::keys::kSwordLegion, SDL_CONTROLLER_AXIS_RIGHTY, -32768},
                {"right", sl::keys::kBowsLegion, SDL_CONTROLLER_AXIS_RIGHTX, 32767},
                {"down", sl::keys::kShieldsLegion, SDL_CONTROLLER_AXIS_RIGHTY, 32767},
                {"left", sl::keys::kMixteLegion, SDL_CONTROLLER_AXIS_RIGHTX, -32768}};
  for (const auto& p : pushes) {
    w->load_scene_now(1);  // a fresh field: one legion fills it
    frames(2);
    push(p.axis, p.to);
    EXPECT_EQ(session.prefs().GetInt(p.item), 0) << "the right stick " << p.what << " calls its legion";
  }
  press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
  EXPECT_EQ(session.prefs().GetInt(sl::keys::kArrowRain), 0) << "the left stick pressed in rains arrows";

  auto* zoom = w->find_first<sl::ZommInAndOut>();
  ASSERT_NE(zoom, nullptr);
  // The starting state is recorded because the button toggles: the test asks for a change,
  // whichever way the zoom began.
  const bool in_before = zoom->zoommedIn;
  press(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  seconds(1);
  EXPECT_NE(zoom->zoommedIn, in_before) << "the right stick pressed in zooms";
}

}  // namespace
