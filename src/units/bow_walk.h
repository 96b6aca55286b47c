#pragma once
// The walk both sides' bowmen share: walk towards the enemy chosen by the linear
// lane weight, then, once the unit's shooting behaviour gives them a target in
// range, climb or descend to its height before taking the shooting stance.
// `Attacker` and `appattacker` are this walk with their side's traits.
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include <span>
#include <string_view>
#include <vector>

#include "base/unit_roles.h"
#include "platform/core/handle.h"
#include "units/closest_enemy.h"
#include "units/depth_scale.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sl {

class defender;
class gdefender;

// Where the two sides' bowmen walk differently, side by side.
struct PlayerBowWalkSide {
  static constexpr std::string_view kPrey = "enemy";
  using PreyHealth = defender;
  // Walks, lines up and leaves the stance even before its animator is found.
  static constexpr bool kWaitsForAnimator = false;
  // With no target the facing stays as it was.
  static constexpr bool kScalesWithoutTarget = false;
  // Stops walking once its target is near (or gone).
  static bool StopsAt(float distance) { return distance <= 5.0f; }
};

struct EnemyBowWalkSide {
  static constexpr std::string_view kPrey = "Soldiers";
  using PreyHealth = gdefender;
  static constexpr bool kWaitsForAnimator = true;
  // With no target it faces the player's end, sized for its depth.
  static constexpr bool kScalesWithoutTarget = true;
  // Stops walking once its target is far (or gone).
  static bool StopsAt(float distance) { return distance >= 6.0f; }
};

template <class Role, class Side>
class BowWalk : public Role {
 public:
  float MovementSpedd = 0.5f;
  std::vector<eng::ObjectHandle> enemies;
  eng::ObjectHandle currentTarget;
  eng::ObjectHandle attackTarget;
  eng::Animator* animator = nullptr;  // its own, re-read every frame
  float dammage = 50;
  float dammageOffset = 0;
  float xScale = -kUnitScaleX, yScale = kUnitScaleY;

  void Awake() override;
  void Update() override;
  // The operations its clips call.
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&BowWalk::StirkeCurrentAttacker>("StirkeCurrentAttacker"),
        eng::Op<&BowWalk::StopAttacking>("StopAttacking"),
        eng::Op<&BowWalk::StopMoving>("StopMoving"),
        eng::Op<&BowWalk::Destroy>("Destroy"),
    };
    return table;
  }
  void ClearAttackTarget() override { attackTarget = {}; }

  void SetMovementSpedd();
  void SetCurrentTarget();
  void MoveToEnemy();
  eng::GameObject* GetClosestEnemy();
  // The search again in a later step of this frame (the walk's collection stands).
  eng::GameObject* ClosestThisFrame();
  void Attack(eng::GameObject& target);
  void Direction();
  float ChangeScaleOnPos();
  void StopAttacking();
  void StirkeCurrentAttacker();
  void StopMoving();
  void Destroy();
  void SetAttaccckTarget(eng::GameObject* target);

 private:
  OwnPart<eng::Animator> anim_;
  class Centralespeed* speed_ = nullptr;  // its own unit's, found once
  ClosestEnemy search_{Side::kPrey, LaneWeight::Linear};
};

}  // namespace sl
