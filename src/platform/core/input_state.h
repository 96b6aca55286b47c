#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// Keys and game controller buttons the game reads. Letters and digits run in
// order, so a key's name and its SDL code map by offset. A controller's d-pad and
// left stick arrive as the arrow keys; its B and Start as Escape.
enum class Key {
  Space, Escape, F11, Enter, Tab, BackTab, Up, Down, Left, Right,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  PadA, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadLeftTrigger, PadRightTrigger, PadBack,
  // The sticks pressed in, and the right stick pushed one way.
  PadLeftStick, PadRightStick, PadRightUp, PadRightDown, PadRightLeft, PadRightRight,
  Other
};

// What the player did this frame. Positions are in output pixels; `reference` is the
// same point in the 1920x1080 layout space of the UI.
struct InputState {
  bool pointer_down = false;  // went down this frame
  bool pointer_held = false;
  bool pointer_up = false;  // went up this frame
  Vec2 pointer_pixels;
  std::vector<Key> keys_down;
  bool focus_lost = false;
  bool quit = false;
  // The keys of this frame came from a game controller (its names are shown).
  bool from_pad = false;

  bool key_down(Key k) const { return std::find(keys_down.begin(), keys_down.end(), k) != keys_down.end(); }
  void begin_frame() {
    pointer_down = pointer_up = focus_lost = from_pad = false;
    keys_down.clear();
  }
};

// Size of what is drawn: a window's output or the headless 1920x1080 frame.
struct Viewport {
  int width = 1920;
  int height = 1080;
  // Output pixels per point of the screen (a CSS px in a browser, a logical point of
  // a HiDPI window): 3 on many phones. A finger's width is a number of points.
  float pixels_per_point = 1;
  float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace eng
