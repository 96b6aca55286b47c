#pragma once
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// Creates an arrow at the shot point, turned as the shot point is; nothing when
// either is missing.
void LaunchArrow(eng::World& world, const eng::Template& arrow, eng::ObjectHandle shotpoint);

}  // namespace sl
