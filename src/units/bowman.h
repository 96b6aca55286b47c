#pragma once
#include "battle/defender.h"
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/world.h"
#include "units/unit_switches.h"

namespace eng {
class Animator;
}

namespace sl {

// An enemy bowman's shooting: hands `appattacker` a target in range, looses
// arrows when the attack clip says so, and marks the unit dead.
class bowman : public EnemyBowShot {
 public:
  eng::Template arrow;          // set in the unit template
  eng::ObjectHandle shotpoint;  // set in the unit template
  float health = 0;
  eng::Animator* animator = nullptr;
  float distance = 5;
  float xScale = -0.3f, yScale = 0.24f;

  void Start() override;
  void Update() override;
  bool Invoke(std::string_view operation) override;
  void ShootArrow();
 private:
  OwnPart<defender> own_;
  OwnPart<eng::Animator> anim_;
};

}  // namespace sl
