#pragma once
#include <vector>

#include "platform/core/math.h"

namespace eng {

class GameObject;

// What the frame asks of a world's physics. The physics module implements it and
// installs itself on a world when its first body or shape arrives
// (`World::set_physics`); a world without one has nothing to step.
class PhysicsSteps {
 public:
  // A shape under a point, as a tap reaches it: the shape's object, then its
  // ancestors up to the object of the body it belongs to (none: the shape's only).
  struct TapTarget {
    GameObject* shape;
    GameObject* body;
  };

  virtual ~PhysicsSteps() = default;
  // One fixed step, then the contact steps of what it reported.
  virtual void step(float dt) = 0;
  // Contacts ended outside a step (a shape disabled or destroyed): handed out now.
  virtual void flush_pending() = 0;
  // The live shapes under a world point, topmost (newest) first.
  virtual void tap_targets_at(Vec2 point, std::vector<TapTarget>& out) = 0;
};

}  // namespace eng
