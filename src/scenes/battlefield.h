#pragma once
#include "platform/core/object.h"
#include "scenes/level_table.h"

namespace sl {

// Heights of the battlefield: fighters stand between these (world units).
inline constexpr float kGroundTop = -3.4f;
inline constexpr float kGroundBottom = -5.3f;
inline constexpr float kDeployX = -12.0f;
inline constexpr float kPlayerTowerX = -7.0f;
inline constexpr float kEnemyTowerX = 7.0f;
inline constexpr float kTowerBaseY = -4.2f;
// A tower's drawn size (its art is 400x900), standing on its base at the middle.
inline constexpr eng::Vec2 kTowerArtSize{6.0f * 400.0f / 900.0f, 6.0f};

// The scenery and camera of a battle: sky, hills, ground and the camera
// object tagged "MainCamera" (returned) with its body, zoomed in at the row's
// zoom-in position.
eng::GameObject& BuildBattlefield(eng::World& world, const LevelRow& row);

// A tower's drawn part: standing art, swapped for the fallen art when its
// animator's "Destroyed" flag is raised.
eng::GameObject& BuildTowerPart(eng::World& world, eng::GameObject& tower, bool player);

}  // namespace sl
