#pragma once
#include <cstdint>
#include <deque>

#include "platform/core/input_state.h"
#include "platform/core/math.h"

namespace eng {

// Turns raw mouse and touch events into the one pointer of the game: the left
// mouse button or the first finger down. Edges are handed out at most one per
// frame, so a press and release that land inside one frame still give a down
// this frame and an up the next: a quick tap is never lost.
class PointerTracker {
 public:
  // `from_touch`: a mouse event the platform made up from a touch; dropped so a
  // touch taps once.
  void mouse_button(bool down, Vec2 pixels, bool from_touch = false);
  void mouse_motion(Vec2 pixels, bool from_touch = false);
  void finger_down(int64_t finger, Vec2 pixels);
  void finger_motion(int64_t finger, Vec2 pixels);
  void finger_up(int64_t finger, Vec2 pixels);
  // The window lost focus: a press in progress ends here, since its release may
  // never arrive.
  void release_all();

  // Writes this frame's pointer into `input` (down, held, up, position).
  void apply(InputState& input);

  bool held() const { return held_; }

 private:
  enum class Owner { None, Mouse, Finger };
  struct Event {
    enum class Kind { Down, Up, Move } kind;
    Vec2 pixels;
  };
  void push(Event::Kind kind, Vec2 pixels);

  Owner owner_ = Owner::None;
  int64_t finger_ = 0;
  std::deque<Event> pending_;
  bool held_ = false;  // as handed to the game so far
  Vec2 pixels_;
};

}  // namespace eng
