#pragma once
#include <chrono>
#include <functional>

namespace sl {

// How long a frame should last when nothing else paces it: 60 Hz, about 10 Hz
// without focus, 30 Hz while the game is paused (real-time panels still move).
double FrameBudget(bool focus, bool paused);

// Holds the window to its frame rate by deadlines, not by sleeping a frame's
// remainder: overshoot does not add up, and a driver whose vsync returns at
// once is held to the cap all the same.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Waits for the frame's deadline; `wake` (when set) waits instead and may
  // return early, when input arrives. Returns the seconds since the last return.
  double wait(double budget, const std::function<bool(double)>& wake = nullptr);

 private:
  Clock::time_point last_ = Clock::now();
  Clock::time_point deadline_ = last_;
};

}  // namespace sl
