#pragma once
// The fighting both sides' swordsmen and shield-men share: walk to the enemy body
// chosen by the squared lane weight and strike it when the attack clip says so.
// `AttackSword` and `Appoattacksword` are this fighting with their side's traits;
// `Self` is the named class, which may note the steps' values through the hooks.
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

// Where the two sides' sword units fight differently, side by side.
struct PlayerSwordWalkSide {
  static constexpr std::string_view kPrey = "enemy";
  using OwnHealth = gdefender;
  using PreyHealth = defender;
  // Its body starts at rest.
  static constexpr bool kStillsBodyOnWake = true;
  // Takes the search winner as its target again after the walk.
  static constexpr bool kRetargetsAfterWalk = true;
  // StopMoving halts it only on its target (or when the target is gone)...
  static constexpr bool kHaltsOnArrival = true;
};

struct EnemySwordWalkSide {
  static constexpr std::string_view kPrey = "Soldiers";
  using OwnHealth = defender;
  using PreyHealth = gdefender;
  static constexpr bool kStillsBodyOnWake = false;
  // The current target changes only inside the walk.
  static constexpr bool kRetargetsAfterWalk = false;
  // ...while here it leaves the stance and walks on while a target stands.
  static constexpr bool kHaltsOnArrival = false;
};

template <class Self, class Role, class Side>
class SwordWalk : public Role {
 public:
  float MovementSpedd = 0.5f;
  std::vector<eng::ObjectHandle> enemies;
  std::vector<eng::ObjectHandle> enems;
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
        eng::Op<&SwordWalk::StirkeCurrentAttacker>("StirkeCurrentAttacker"),
        eng::Op<&SwordWalk::StopAttacking>("StopAttacking"),
        eng::Op<&SwordWalk::StopMoving>("StopMoving"),
        eng::Op<&SwordWalk::Destroy>("Destroy"),
    };
    return table;
  }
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

 protected:
  // What `Self` may note of its steps; by default nothing. `Self` hides these.
  eng::GameObject* NoteSearch(eng::GameObject* winner) { return winner; }
  void NoteWalk(float /*threshold*/) {}
  void NoteScale(float /*y*/, float /*factor*/) {}
  void NoteBlow(typename Side::PreyHealth& /*health*/) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }

  OwnPart<typename Side::OwnHealth> own_;
  OwnPart<eng::Animator> anim_;
  class Centralespeed* speed_ = nullptr;  // its own unit's, found once
  ClosestEnemy search_{Side::kPrey, LaneWeight::Squared};
};

}  // namespace sl
