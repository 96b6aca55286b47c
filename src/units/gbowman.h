#pragma once
#include "battle/gdefender.h"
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

// A player bowman's shooting: hands `Attacker` a target in range, looses arrows
// when the attack clip says so, and marks the unit dead.
class gbowman : public PlayerBowShot {
 public:
  eng::Template arrow;           // set in the unit template
  eng::ObjectHandle shotpoint;   // set in the unit template
  float health = 0;
  eng::Animator* animator = nullptr;
  float distance = 5;

  void Start() override;
  void Update() override;
  bool Invoke(std::string_view operation) override;
  void ShootArrow();
 private:
  OwnPart<gdefender> own_;
  OwnPart<eng::Animator> anim_;
};

}  // namespace sl
