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

// The enemy's bowmen: the player's `Attacker` with the sides swapped; with no
// target it faces the player's end.
class appattacker : public EnemyBowAttack {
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
  void Attack(eng::GameObject& target);
  void Direction();
  void StopAttacking();
  void StirkeCurrentAttacker();
  eng::GameObject* GetClosestEnemy();
  // The search again in a later step of this frame (the walk's collection stands).
  eng::GameObject* ClosestThisFrame();
  float ChangeScaleOnPos();
  void Destroy();
  eng::GameObject* target() const;
  void SetAttaccckTarget(eng::GameObject* target);
  void StopMoving();

 private:
  OwnPart<eng::Animator> anim_;
  class Centralespeed* speed_ = nullptr;  // its own unit's, found once
  ClosestEnemy search_{"Soldiers", LaneWeight::Linear};
};

}  // namespace sl
