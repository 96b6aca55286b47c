#pragma once
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "units/closest_enemy.h"
#include "units/unit_switches.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sl {

// The player's bowmen: walk towards the enemy chosen by the linear lane weight,
// then, once `gbowman` gives them a target in range, climb or descend to its
// height before taking the shooting stance.
class Attacker : public PlayerBowAttack {
 public:
  float MovementSpedd = 0.5f;
  std::vector<eng::ObjectHandle> enemies;
  eng::ObjectHandle currentTarget;
  eng::ObjectHandle attackTarget;
  eng::Animator* animator = nullptr;  // its own, re-read every frame
  float dammage = 50;
  float dammageOffset = 0;
  float xScale = -0.3f, yScale = 0.24f;

  void Awake() override;
  void Update() override;
  bool Invoke(std::string_view operation) override;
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
  ClosestEnemy search_{"enemy", LaneWeight::Linear};
};

}  // namespace sl
