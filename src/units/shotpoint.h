#pragma once
#include "units/aim_shot_point.h"

namespace sl {

// The enemy bowman's shot point: every frame it turns ahead of the unit's facing.
class Shotpoint : public AimedShotPoint {};

}  // namespace sl
