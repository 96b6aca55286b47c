#include "platform/input/pointer_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// One frame: the tracker's edges, then the world's end-of-frame clear.
struct Frame {
  bool down, held, up;
  Vec2 at;
};
Frame step(PointerTracker& t, InputState& in) {
  t.apply(in);
  Frame f{in.pointer_down, in.pointer_held, in.pointer_up, in.pointer_pixels};
  in.begin_frame();
  return f;
}

std::string edges(const std::vector<Frame>& frames) {
  std::string s;
  for (const Frame& f : frames) s += f.down ? (f.up ? "B" : "D") : (f.up ? "U" : (f.held ? "h" : "."));
  return s;
}

TEST(PointerTracker, TouchWithItsSyntheticMouseTapsOnce) {
  PointerTracker t;
  InputState in;
  // SDL sends the made-up mouse press before the touch itself.
  t.mouse_button(true, {100, 200}, /*from_touch=*/true);
  t.finger_down(7, {100, 200});
  t.mouse_motion({300, 300}, true);
  std::vector<Frame> f{step(t, in)};
  t.mouse_button(false, {100, 200}, true);
  t.finger_up(7, {100, 200});
  f.push_back(step(t, in));
  // A made-up mouse press whose touch went elsewhere is still no press.
  t.mouse_button(true, {5, 5}, true);
  f.push_back(step(t, in));
  EXPECT_EQ(edges(f), "DU.");
  EXPECT_EQ(f[0].at, Vec2(100, 200));
}

TEST(PointerTracker, PressAndReleaseInOneFrameGiveDownThenUp) {
  PointerTracker t;
  InputState in;
  t.mouse_button(true, {10, 20});
  t.mouse_button(false, {10, 20});
  // A second quick tap in the same frame waits its turn too.
  t.mouse_button(true, {50, 60});
  t.mouse_button(false, {50, 60});
  std::vector<Frame> f;
  for (int i = 0; i < 5; ++i) f.push_back(step(t, in));
  EXPECT_EQ(edges(f), "DUDU.");
  EXPECT_EQ(f[0].at, Vec2(10, 20));
  EXPECT_EQ(f[2].at, Vec2(50, 60));
}

TEST(PointerTracker, PressIsSeenWhereItHappenedAndDragsFollow) {
  PointerTracker t;
  InputState in;
  t.mouse_motion({1, 1});
  t.mouse_button(true, {5, 5});
  t.mouse_motion({9, 9});
  Frame a = step(t, in);
  EXPECT_TRUE(a.down);
  EXPECT_EQ(a.at, Vec2(5, 5));
  Frame b = step(t, in);
  EXPECT_TRUE(b.held);
  EXPECT_FALSE(b.down);
  EXPECT_EQ(b.at, Vec2(9, 9));
}

TEST(PointerTracker, OnlyTheFirstFingerIsThePointer) {
  PointerTracker t;
  InputState in;
  t.finger_down(1, {10, 10});
  std::vector<Frame> f{step(t, in)};
  t.finger_down(2, {500, 500});
  t.finger_motion(2, {600, 600});
  t.mouse_button(true, {700, 700});  // a real mouse while a finger holds: ignored
  f.push_back(step(t, in));
  t.finger_up(2, {600, 600});
  t.mouse_button(false, {700, 700});
  f.push_back(step(t, in));
  t.finger_motion(1, {20, 20});
  t.finger_up(1, {20, 20});
  f.push_back(step(t, in));
  EXPECT_EQ(edges(f), "DhhU");
  EXPECT_EQ(f[1].at, Vec2(10, 10));
  EXPECT_EQ(f[3].at, Vec2(20, 20));
  // Once the first finger is gone, the next touch takes over.
  t.finger_down(3, {30, 30});
  EXPECT_TRUE(step(t, in).down);
}

TEST(PointerTracker, LostFocusEndsAPress) {
  PointerTracker t;
  InputState in;
  t.finger_down(4, {40, 40});
  step(t, in);
  t.release_all();
  t.finger_up(4, {40, 40});  // arrives late, after the press was already ended
  Frame up = step(t, in);
  EXPECT_TRUE(up.up);
  EXPECT_FALSE(up.held);
  EXPECT_EQ(up.at, Vec2(40, 40));
  EXPECT_EQ(edges({step(t, in)}), ".");
}

}  // namespace
}  // namespace eng
