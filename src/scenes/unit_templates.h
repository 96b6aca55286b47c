#pragma once
#include "platform/core/world.h"
#include "scenes/unit_rig.h"

namespace sl {

// What a fighter of a kind and upgrade level brings to the field.
struct UnitStats {
  float health;
  float damage;
  float speed;  // world units per second of game time
};

UnitStats StatsFor(Side side, UnitKind kind, int level);

// The template of a fighter: a root tagged by side and kind, with the speed
// source, the rig, the animator, and the body child that carries the side's
// health and its trigger.
eng::Template UnitTemplate(Side side, UnitKind kind, int level);

// Physics layers of the battle: unit bodies never pair with each other.
namespace layers {
inline constexpr uint16_t kPlayerBody = 0x0001;
inline constexpr uint16_t kEnemyBody = 0x0002;
inline constexpr uint16_t kPlayerShot = 0x0004;
inline constexpr uint16_t kEnemyShot = 0x0008;
inline constexpr uint16_t kPlayerSense = 0x0010;  // reach and radar triggers of player fighters
inline constexpr uint16_t kEnemySense = 0x0020;
inline constexpr uint16_t kTower = 0x0040;
inline constexpr uint16_t kPower = 0x0080;  // flame, fireball, rain arrows
inline constexpr uint16_t kScreen = 0x0100;  // tap targets (deployment column, buttons on the field)
}  // namespace layers

}  // namespace sl
