#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/math.h"

namespace eng {

enum class Key { Space, Escape, F11, Other };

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

  bool key_down(Key k) const { return std::find(keys_down.begin(), keys_down.end(), k) != keys_down.end(); }
  void begin_frame() {
    pointer_down = pointer_up = focus_lost = false;
    keys_down.clear();
  }
};

// Size of what is drawn: a window's output or the headless 1920x1080 frame.
struct Viewport {
  int width = 1920;
  int height = 1080;
  float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
};

}  // namespace eng
