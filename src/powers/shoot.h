#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace sl {

// The fireball launcher: makes the ball in the hero's reach, one at a time.
class Shoot : public eng::Behaviour {
 public:
  eng::Vec2 fireBallPos{-5.76f, -3.74f};
  eng::Template fireBall;  // set in the scene
  eng::ObjectHandle fireball;

  void Update() override;
  // True when a ball was made; none while one exists or without a template.
  bool InstantiatFireBall();
};

}  // namespace sl
