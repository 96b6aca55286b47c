#pragma once
#include "platform/core/world.h"

namespace sl {

// A puff of grey smoke that rises, swells, fades and removes itself (a fallen tower).
eng::Template SmokeTemplate();

}  // namespace sl
