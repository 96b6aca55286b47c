#pragma once
#include "units/aim_shot_point.h"

namespace sl {

// The player bowman's shot point: every frame it turns ahead of the unit's facing.
class Gshootpoint : public AimedShotPoint {};

}  // namespace sl
