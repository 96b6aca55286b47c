#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// The stored "mode" that divides both towers' starting health.
int StoredTowerMode(const eng::World& world);
// A mode of 0 or less (never chosen) counts as 1: no division by zero, no endless tower.
int TowerHealthDivisor(int mode);

// The end of a tower's fall: every part shows "Destroyed" with two puffs of smoke at
// the tower's x, and the camera stops shaking.
// Seconds after a tower reaches 0 at which its collapse starts; it falls within the 2 s
// before it is removed.
inline constexpr float kCollapseStart = 1.2f;
void CollapseTower(eng::World& world, const std::vector<eng::ObjectHandle>& parts, const eng::Template& smoke, float x);

}  // namespace sl
