#pragma once
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace sl {

// Where the enemy stands thickest: the middle of the most units within one body's
// reach of each other, from their positions; none without units.
std::optional<eng::Vec2> DensestGroup(const std::vector<eng::Vec2>& units, float reach = 0.8f);

// Whether a throw from `from` toward `through` passes within `tolerance` of `group`
// at the group's height.
bool AimCrosses(eng::Vec2 from, eng::Vec2 through, eng::Vec2 group, float tolerance = 0.3f);

}  // namespace sl
