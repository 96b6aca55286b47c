#pragma once
#include "base/unit_lists.h"
#include "base/unit_roles.h"
#include "platform/core/handle.h"
#include "units/formation_steps.h"
#include "units/depth_scale.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sl {

// When the commander holds its ranks: the enemy's shield-men take the blocks after
// its bowmen's, always leaving the first block free.
class shieldmanDefnece : public EnemyDefenceFormation {
 public:
  int _case = 0;  // whether bowmen stood on the field last frame
  SlotList positions;  // set in the scene
  UnitList bowmans, swordmans, shieldmans;
  float xScale = -kUnitScaleX, yScale = kUnitScaleY;
  float speed = 0;
  eng::ObjectHandle targ;
  eng::ObjectHandle anim;  // the unit last moved, whose animator the step set

  void Start() override;
  void Update() override;

  int FindSmartPosition() const;
  void ChangeCase();
  float ChangeScaleOnPos(const eng::GameObject& unit) const;
  void MoveSword();
};

}  // namespace sl
