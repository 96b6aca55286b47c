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

// Under the defend order: the player's bowmen walk back to their slots, from slot 0
// on, and hold there facing the enemy.
class Defendinposition : public DefenceFormation {
 public:
  SlotList positions;  // set in the scene
  UnitList bowmans;
  eng::ObjectHandle target;
  eng::ObjectHandle myAnim;  // the unit last moved, whose animator the step set
  float speed = 0;
  float xScale = -kUnitScaleX, yScale = kUnitScaleY;

  void Start() override;
  void Update() override;

  void MoveBows();
  float ChangeScaleOnPos(const eng::GameObject& unit) const;
};

}  // namespace sl
