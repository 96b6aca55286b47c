#pragma once
// What both sides' sword units share beside their fighting: decides when the
// unit's `Sword` stands close enough to strike a body carrying `PreyHealth`, and
// when the unit dies of its own `OwnHealth`.
// `Goodsword` and `appswordman` are this with their side's types.
#include "platform/animation/animator.h"
#include "units/own_part.h"

#include "platform/core/component.h"

namespace eng {
class Animator;
}

namespace sl {

template <class Sword, class OwnHealth, class PreyHealth>
class SwordReach : public eng::Behaviour {
 public:
  float Distance = 0;  // to the search winner, this frame
  float health = 0;    // own health, this frame
  eng::Animator* animator = nullptr;  // its own, taken at start
  float distance = 0.2f;  // strike reach

  void Start() override;
  void Update() override;

 private:
  OwnPart<OwnHealth> own_;
  OwnPart<eng::Animator> anim_;
};

}  // namespace sl
