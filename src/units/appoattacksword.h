#pragma once
#include "battle/defender.h"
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

// The enemy's swordsmen and shield-men: walk to the player body chosen by the
// squared lane weight and strike it when the attack clip says so.
class Appoattacksword : public EnemyMeleeAttack {
 public:
  float MovementSpedd = 0.5f;
  std::vector<eng::ObjectHandle> enemies;
  std::vector<eng::ObjectHandle> enems;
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
  void MoveToEnemy();
  void Attack(eng::GameObject& target);
  void Direction();
  float ChangeScaleOnPos();
  void StopAttacking();
  void StirkeCurrentAttacker();
  eng::GameObject* GetClosestEnemy();
  // The search again in a later step of this frame (the walk's collection stands).
  eng::GameObject* ClosestThisFrame();
  void SetCurrentTarget();
  void Destroy();
  void StopMoving();
  eng::GameObject* AttackTarget() const;
  void SetAttaccckTarget(eng::GameObject* target);

 private:
  OwnPart<defender> own_;
  OwnPart<eng::Animator> anim_;
  class Centralespeed* speed_ = nullptr;  // its own unit's, found once
  ClosestEnemy search_{"Soldiers", LaneWeight::Squared};
};

}  // namespace sl
