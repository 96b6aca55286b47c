#pragma once
#include "platform/core/world.h"

namespace sltest {

// Whole frames at the fixed step.
inline void Frames(eng::World& w, long n) {
  for (long i = 0; i < n; ++i) w.frame();
}

// Game seconds at 60 frames a second, rounded to the nearest frame.
inline void Seconds(eng::World& w, double s) { Frames(w, long(s * 60 + 0.5)); }

}  // namespace sltest
