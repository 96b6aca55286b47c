#pragma once
#include <optional>

#include "base/unit_lists.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sl {

// The enemy commander: weighs both armies at a fixed period and orders the enemy to
// attack or hold its ranks; a player fighter coming close is attacked at once.
class Ai : public eng::Behaviour {
 public:
  static constexpr float kCloseDistance = 6.0f;

  float howFast{};          // set in the scene: real seconds between two decisions
  int finihshHealth{};      // set in the scene
  eng::ObjectHandle enemyTower;  // set in the scene: the player's tower
  int maxAggregation{};     // set in the scene
  UnitList enemies;
  UnitList bowmans, swordmans, Gshieldmans;
  UnitList badbowmans, badswordmans, Bshieldmans;
  float numbersOfBads = 0;
  float attackCapacity = 0;
  float defendCapacity = 0;
  float b{}, s{}, sh{};     // set in the scene: the weight of one unit of each kind
  float howWise{};          // set in the scene
  eng::ObjectHandle scriptManager;  // set in the scene: the match manager object

  void Start() override;
  void Update() override;

  void Attack();
  void Defend();
  std::optional<eng::Vec3> getClosestEnemy();
  void Check();
  void AreTheyClose();
  void Generale();
  float GetDeltaAttackingCapacity() const { return attackCapacity - defendCapacity; }

 private:
  eng::Sequence Decide();
  // x-y distance to the nearest player body; none when the player has no body on the field.
  std::optional<float> DistanceToClosest();
};

}  // namespace sl
