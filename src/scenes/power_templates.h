#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace sl {

// The special powers' pieces of a battle scene.
inline constexpr int kDragonLevels = 5;
inline constexpr int kFirstFireBallCost = 6;
inline constexpr int kFirstDragonCost = 10;
// Units a second at hero level 0; each level takes 2 off.
inline constexpr float kAimSpeed = 12;
// Along the far edge of the ground, clear of the buttons at the foot of the screen
// and of the power column at 4:3; the throw carries on past the sight.
inline constexpr eng::Vec3 kAimNear{-3.0f, -3.75f, 0};
inline constexpr eng::Vec3 kAimFar{5.0f, -3.5f, 0};
inline constexpr eng::Vec3 kHeroFeet{-5.4f, -3.62f, 0};
inline constexpr float kRainArrowSpeed = 11;
inline constexpr float kRainArrowDamage = 25;
inline constexpr float kRainArrowTilt = -80;  // degrees: falling, a little forward

// The dragon's route, built once per battle: a low pass over the field from left
// to right, a higher one back, and a dive in from the left.
std::vector<eng::ObjectHandle> BuildDragonRoute(eng::World& world);
// The dragon of one level: it flies its route level + 1 times.
eng::Template DragonTemplate(int level, std::vector<eng::ObjectHandle> route);

// The fireball, gathered from the ground into the hero's hand at (-5.02, -2.3).
eng::Template FireballTemplate();
// The hero who throws it, tagged "avatar", with its shot, gathering and holding poses.
eng::GameObject& BuildHero(eng::World& world);
// The aim target, tagged "aimer", sweeping between its two end points.
eng::GameObject& BuildAimTarget(eng::World& world, float aimSpeed);

// One arrow of the arrow rain.
eng::Template RainArrowTemplate();

// The burning effect under an enemy body, lit by the dragon's flame.
eng::GameObject& AddBurningEffect(eng::GameObject& body);

// The six points where a legion's fighters appear, on the deployment column.
std::vector<eng::ObjectHandle> BuildLegionPoints(eng::World& world);

}  // namespace sl
