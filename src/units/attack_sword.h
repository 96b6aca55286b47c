#pragma once
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "units/closest_enemy.h"
#include "units/unit_switches.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sl {

// The player's swordsmen and shield-men: walk to the enemy body chosen by the
// squared lane weight and strike it when the attack clip says so.
class AttackSword : public PlayerMeleeAttack {
 public:
  // Intermediate values of the last search and walk.
  eng::ObjectHandle trav;  // the search winner
  float y = 0, fac = 0;
  eng::Vec3 tar, gibbier;
  float closestD = 0, cleseM = 0.5f, yOff = 0, currentD = 0, GethatMF = 0;
  eng::ObjectHandle health;  // the body whose `defender` the last blow found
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
  void SetCurrentTarget();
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
  eng::GameObject* AttackTarget() const;
  void SetAttaccckTarget(eng::GameObject* target);

 private:
  OwnPart<gdefender> own_;
  OwnPart<eng::Animator> anim_;
  class Centralespeed* speed_ = nullptr;  // its own unit's, found once
  eng::GameObject* Record(eng::GameObject* winner);  // keeps the search's values
  ClosestEnemy search_{"enemy", LaneWeight::Squared};
};

}  // namespace sl
