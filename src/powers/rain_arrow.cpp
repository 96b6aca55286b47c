/*
 * Drives one falling arrow from its launch to its removal. Each Update sets the velocity along the
 * arrow's rotated x axis, rescales the arrow by its height and then tests for landing, so the
 * landing frame ends with zero velocity. The stuck timer or a hit on a defender, whichever comes
 * first, destroys the object.
 */
#include "powers/rain_arrow.h"

#include "battle/defender.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace sl {

void RainArrow::Start() {
  rb = object().get<eng::RigidBody>();
  stopY = world().random().range_float(kStopLow, kStopHigh);
  scaleX = 0.035f;
  scaleY = 0.09f;
}

void RainArrow::Update() {
  if (rb && !stuck_) {
    eng::Vec3 along = transform().rotation().rotate({1, 0, 0});
    rb->set_velocity(eng::Vec2{along.x, along.y} * arrowSpeed);
  }
  float k = ChangeScalOnPosition();
  // z stays 1: a flat z would make the transform singular.
  transform().local_scale = {scaleX * k, scaleY * k, 1};
  Freeze();
}

// Grows linearly as y falls: 0 at 4.5, about 0.74 at the highest stop of -3.3 and 1 at the lowest
// of -6.05.
float RainArrow::ChangeScalOnPosition() const { return (transform().position().y - 4.5f) / -10.55f; }

void RainArrow::Freeze() {
  if (stuck_ || transform().position().y > stopY) return;
  stuck_ = true;
  if (rb) {
    rb->set_velocity({0, 0});
    rb->set_type(eng::BodyType::Kinematic);
  }
  StartSequence(Dest());
}

eng::Sequence RainArrow::Dest() {
  co_await eng::WaitForSeconds(kStuckSeconds);
  world().destroy(object());
}

void RainArrow::OnTriggerEnter(eng::GameObject& other) {
  // One body once, also when two contacts begin in one step.
  if (hit_ || object().destroyed()) return;
  auto* health = other.get<defender>();
  if (!health) return;
  hit_ = true;
  health->DealDamage(dammage);
  world().destroy(object());
}

}  // namespace sl
