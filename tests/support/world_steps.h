#pragma once
#include <string_view>

#include "platform/core/world.h"
#include "platform/ui/ui_query.h"

namespace sltest {

// Whole frames at the fixed step.
inline void Frames(eng::World& w, long n) {
  for (long i = 0; i < n; ++i) w.frame();
}

// Game seconds at 60 frames a second, rounded to the nearest frame.
inline void Seconds(eng::World& w, double s) { Frames(w, long(s * 60 + 0.5)); }

// A finger on the named control for one frame, lifted on the next; false when no
// control of that name is shown.
inline bool TapNamed(eng::World& w, std::string_view name) {
  auto at = eng::ui::TapPoint(w, name);
  if (!at) return false;
  auto& in = w.input();
  in.pointer_down = in.pointer_held = true;
  in.pointer_pixels = *at;
  w.frame();
  in.pointer_down = in.pointer_held = false;
  in.pointer_up = true;
  w.frame();
  in.pointer_up = false;
  return true;
}

}  // namespace sltest
