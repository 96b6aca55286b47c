#include "platform/input/pointer_tracker.h"

namespace eng {

namespace {
// A stuck queue (no frames while events pour in) must not grow without bound.
constexpr size_t kMaxPending = 64;
}  // namespace

void PointerTracker::push(Event::Kind kind, Vec2 pixels) {
  if (kind == Event::Kind::Move && !pending_.empty() && pending_.back().kind == Event::Kind::Move) {
    pending_.back().pixels = pixels;
    return;
  }
  if (pending_.size() >= kMaxPending) pending_.pop_front();
  pending_.push_back({kind, pixels});
}

void PointerTracker::mouse_button(bool down, Vec2 pixels, bool from_touch) {
  if (from_touch) return;
  if (down && owner_ == Owner::None) {
    owner_ = Owner::Mouse;
    push(Event::Kind::Down, pixels);
  } else if (!down && owner_ == Owner::Mouse) {
    owner_ = Owner::None;
    push(Event::Kind::Up, pixels);
  }
}

void PointerTracker::mouse_motion(Vec2 pixels, bool from_touch) {
  if (from_touch || owner_ == Owner::Finger) return;
  push(Event::Kind::Move, pixels);
}

void PointerTracker::finger_down(int64_t finger, Vec2 pixels) {
  if (owner_ != Owner::None) return;
  owner_ = Owner::Finger;
  finger_ = finger;
  push(Event::Kind::Down, pixels);
}

void PointerTracker::finger_motion(int64_t finger, Vec2 pixels) {
  if (owner_ == Owner::Finger && finger_ == finger) push(Event::Kind::Move, pixels);
}

void PointerTracker::finger_up(int64_t finger, Vec2 pixels) {
  if (owner_ != Owner::Finger || finger_ != finger) return;
  owner_ = Owner::None;
  push(Event::Kind::Up, pixels);
}

void PointerTracker::release_all() {
  if (owner_ == Owner::None) return;
  owner_ = Owner::None;
  Vec2 last = pending_.empty() ? pixels_ : pending_.back().pixels;
  push(Event::Kind::Up, last);
}

void PointerTracker::apply(InputState& input) {
  // Moves up to the first edge, then that edge; the rest waits for the next frame,
  // so a press is seen where it happened, not where the finger went after it.
  while (!pending_.empty()) {
    Event e = pending_.front();
    pending_.pop_front();
    pixels_ = e.pixels;
    if (e.kind == Event::Kind::Move) continue;
    held_ = e.kind == Event::Kind::Down;
    (held_ ? input.pointer_down : input.pointer_up) = true;
    break;
  }
  input.pointer_held = held_;
  input.pointer_pixels = pixels_;
}

}  // namespace eng
