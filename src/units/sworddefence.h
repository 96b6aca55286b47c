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

// Under the defend order: the player's swordsmen hold the blocks after those of the
// bowmen and the shield-men.
class sworddefence : public DefenceFormation {
 public:
  int _case = 0;  // how many other kinds stood on the field last frame
  SlotList positions;  // set in the scene
  UnitList bowmans, swordmans, shieldmans;
  float speed = 0;
  float xScale = -kUnitScaleX, yScale = kUnitScaleY;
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
