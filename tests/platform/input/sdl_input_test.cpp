/*
 * Feeds made-up events into the real SDL queue and checks what input.pump(world) makes of them in
 * the world's InputState. Helpers build a finger, mouse or key event and push() queues a copy.
 * Pointer edges last until begin_frame(), so a test that spans frames alternates the two calls.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace eng {
namespace {

class InputSdl : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    // The queue belongs to the whole process, so events a failed test left unread are dropped
    // before they can reach the next one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // The `which` field tells a mouse copy of a touch (SDL_TOUCH_MOUSEID) from a mouse of its own (0
  // here).
  static SDL_Event button(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  static SDL_Event key(SDL_Keycode sym, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  }
  World world;
  SdlInput input;
};

TEST_F(InputSdl, TouchMapsToOutputPixelsAndItsMouseCopyIsDropped) {
  // Finger positions are fractions of the output: 0.25 * 1280 = 320 and 0.5 * 720 = 360, the same
  // pixel the mouse copy names.
  world.viewport() = {1280, 720};
  push(finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f));
  push(button(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_TOUCH_MOUSEID));
  push(finger(SDL_FINGERUP, 3, 0.25f, 0.5f));
  push(button(SDL_MOUSEBUTTONUP, 320, 360, SDL_TOUCH_MOUSEID));
  input.pump(world);
  EXPECT_TRUE(world.input().pointer_down);
  EXPECT_EQ(world.input().pointer_pixels, Vec2(320, 360));
  world.input().begin_frame();
  // The release was queued before the first pump, yet shows only now: a frame gives one pointer
  // edge.
  input.pump(world);
  EXPECT_TRUE(world.input().pointer_up);
  world.input().begin_frame();
  input.pump(world);
  EXPECT_FALSE(world.input().pointer_down || world.input().pointer_up);
}

TEST_F(InputSdl, MouseIsScaledFromWindowToOutputPixels) {
  input.set_scale(2, 2);  // a HiDPI screen: twice as many pixels as window points
  push(button(SDL_MOUSEBUTTONDOWN, 100, 50, 0));
  input.pump(world);
  EXPECT_TRUE(world.input().pointer_down);
  EXPECT_EQ(world.input().pointer_pixels, Vec2(200, 100));
}

TEST_F(InputSdl, KeysFocusAndQuit) {
  push(key(SDLK_SPACE));
  push(key(SDLK_SPACE, /*repeat=*/true));
  push(key(SDLK_DOWN));
  push(key(SDLK_DOWN, /*repeat=*/true));  // a held arrow walks on
  push(key(SDLK_ESCAPE));
  push(key(SDLK_F11));
  push(key(SDLK_a));
  push(key(SDLK_3));
  // Tab with Shift held is expected as its own key, BackTab.
  push(key(SDLK_TAB, false, KMOD_LSHIFT));
  push(key(SDLK_KP_ENTER));
  push(key(SDLK_F5));  // read by nothing
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(focus);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  input.pump(world);
  const InputState& in = world.input();
  EXPECT_EQ(in.keys_down,
            (std::vector<Key>{Key::Space, Key::Down, Key::Down, Key::Escape, Key::F11, Key::A, Key::Digit3, Key::BackTab, Key::Enter}));
  EXPECT_FALSE(in.from_pad);
  EXPECT_TRUE(in.focus_lost);
  EXPECT_FALSE(input.has_focus());
  EXPECT_TRUE(in.quit);
}

}  // namespace
}  // namespace eng
