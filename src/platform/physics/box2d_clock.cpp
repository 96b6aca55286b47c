#include "platform/physics/box2d_clock.h"

#include <box2d/b2_timer.h>

// These replace the library's own definitions: Box2D calls its timer through
// the dynamic linker, and the program's definitions come first.
#if defined(__linux__) || defined(__APPLE__)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
#else
b2Timer::b2Timer() : m_start(0) {}
#endif
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace eng {

void quiet_box2d_clock() {}

}  // namespace eng
