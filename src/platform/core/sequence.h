#pragma once
// Timed sequences: C++20 coroutines owned by the world's scheduler.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/coroutine.h"

namespace eng {

struct SequenceEntry;

// Return type of a sequence coroutine: `Sequence Tick() { for (;;) { ...; co_await WaitForSeconds(1); } }`.
// A Sequence does nothing until it is handed to `Behaviour::StartSequence`.
class Sequence {
 public:
  struct promise_type {
    SequenceEntry* entry = nullptr;
    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  explicit Sequence(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> until;
};

// Records the wait on the sequence's scheduler entry; the scheduler resumes it.
void suspend_sequence(Sequence::Handle h, WaitRequest request);

struct WaitBase {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) { suspend_sequence(h, std::move(request)); }
  void await_resume() const noexcept {}
};

// Game time: scaled by the time scale; stops while it is 0.
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(double s) { request = {WaitKind::GameTime, s, {}}; }
};
// Real time: runs on while the game is paused or frozen.
struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(double s) { request = {WaitKind::RealTime, s, {}}; }
};
struct NextFrame : WaitBase {
  NextFrame() { request = {WaitKind::NextFrame, 0, {}}; }
};
struct EndOfFrame : WaitBase {
  EndOfFrame() { request = {WaitKind::EndOfFrame, 0, {}}; }
};
// Checked once a frame, from the next frame on.
struct WaitUntil : WaitBase {
  explicit WaitUntil(std::function<bool()> pred) { request = {WaitKind::Until, 0, std::move(pred)}; }
};

}  // namespace eng
