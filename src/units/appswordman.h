#pragma once
#include "battle/defender.h"
#include "platform/animation/animator.h"
#include "units/own_part.h"
#include <string_view>

#include "platform/core/component.h"

namespace eng {
class Animator;
class RigidBody;
}  // namespace eng

namespace sl {

// Decides when an enemy sword unit is close enough to strike, when it dies, and
// ends a falling start when its clips say it has landed.
class appswordman : public eng::Behaviour {
 public:
  float Distance = 0;
  float health = 0;
  eng::Animator* animator = nullptr;  // taken at start
  float distance = 0.2f;
  eng::RigidBody* rb = nullptr;  // the unit's own, taken at start

  void Start() override;
  void Update() override;
  bool Invoke(std::string_view operation) override;

  void Stopfall();
  void StopMove();
  void StopSliding();
 private:
  OwnPart<defender> own_;
  OwnPart<eng::Animator> anim_;
};

}  // namespace sl
