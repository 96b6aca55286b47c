#include "app/frame_pacer.h"

#include <thread>

namespace sl {

double FrameBudget(bool focus, bool paused) {
  if (!focus) return 1.0 / 10.0;
  return paused ? 1.0 / 30.0 : 1.0 / 60.0;
}

double FramePacer::wait(double budget, const std::function<bool(double)>& wake) {
  auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget));
  Clock::time_point now = Clock::now();
  deadline_ += step;
  // Far behind (a slow frame, a stall): start afresh rather than rush to catch up.
  if (deadline_ < now - step) deadline_ = now;
  if (deadline_ > now) {
    bool early = wake && wake(std::chrono::duration<double>(deadline_ - now).count());
    if (early) deadline_ = Clock::now();
    else std::this_thread::sleep_until(deadline_);
  }
  now = Clock::now();
  double dt = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return dt;
}

}  // namespace sl
