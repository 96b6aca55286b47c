#pragma once
#include "base/unit_lists.h"
#include "base/unit_roles.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "units/formation_steps.h"

namespace eng {
class Animator;
}

namespace sl {

// Under the organised attack: the player's bowmen stand in columns of eight behind
// the shield wall, from x = -2.3 back towards their tower.
class Organisedattackbow : public OrganisedAttackFormation {
 public:
  eng::ObjectHandle targy;
  SlotList positions;  // set in the scene: the y of entry i is unit i's row
  UnitList bowmans;
  float smallestX = -2;
  eng::ObjectHandle anim;  // the unit last moved, whose animator the step set
  eng::Vec2 targ;
  float speed = 0;
  bool IsAnyoneMoving = true;
  eng::ObjectHandle farestOne;

  void Start() override;
  void Update() override;

  // The bowmen's placing step (it bears the shield-men's name).
  void MoveShields();
  bool Getbool() const { return IsAnyoneMoving; }
};

}  // namespace sl
