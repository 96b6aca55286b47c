#pragma once
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include "platform/core/component.h"

namespace eng {
class Animator;
}

namespace sl {

// Decides when a player sword unit is close enough to strike, and when it dies.
class Goodsword : public eng::Behaviour {
 public:
  float Distance = 0;  // to the search winner, this frame
  float health = 0;    // own health, this frame
  eng::Animator* animator = nullptr;  // its own, taken at start
  float distance = 0.2f;  // strike reach

  void Start() override;
  void Update() override;
 private:
  OwnPart<gdefender> own_;
  OwnPart<eng::Animator> anim_;
};

}  // namespace sl
