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

// Under the defend order: the player's shield-men hold the first blocks after the
// bowmen's (from slot 0 without bowmen).
class Gshieldmandefence : public DefenceFormation {
 public:
  int _case = 0;  // whether bowmen stood on the field last frame
  SlotList positions;  // set in the scene
  UnitList bowmans, swordmans, shieldmans;
  float speed = 0;
  eng::ObjectHandle targ;
  eng::ObjectHandle anim;  // the unit last moved, whose animator the step set
  float xScale = -kUnitScaleX, yScale = kUnitScaleY;

  void Start() override;
  void Update() override;

  int FindSmartPosition() const;
  void ChangeCase();
  float ChangeScaleOnPos(const eng::GameObject& unit) const;
  void MoveSword();
};

}  // namespace sl
