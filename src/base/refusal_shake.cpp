#include "base/refusal_shake.h"

#include <cmath>
#include <numbers>

#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace sl {

void RefusalShake::Shake() {
  // A second refusal mid-shake starts over from the same rest position.
  if (elapsed_ < 0) rest_ = Position();
  elapsed_ = 0;
}

float RefusalShake::Position() const {
  if (auto* rect = object().get<eng::RectTransform>()) return rect->position.x;
  return object().transform().local_position().x;
}

void RefusalShake::SetPosition(float x) {
  if (auto* rect = object().get<eng::RectTransform>())
    rect->position.x = x;
  else
    object().transform().set_local_x(x);
}

void RefusalShake::Update() {
  if (elapsed_ < 0) return;
  elapsed_ += world().time().unscaled_delta_time;
  if (elapsed_ >= duration || duration <= 0) {
    elapsed_ = -1;
    Apply(0);
    return;
  }
  float t = elapsed_ / duration;
  Apply(amplitude * (1 - t) * std::sin(2 * std::numbers::pi_v<float> * swings * t));
}

void RefusalShake::on_active_changed(bool active) {
  if (active || elapsed_ < 0) return;
  elapsed_ = -1;
  Apply(0);
}

// Set from the rest position, not added up, so the object ends exactly where it stood.
void RefusalShake::Apply(float offset) { SetPosition(offset == 0 ? rest_ : rest_ + offset); }

bool ShakeRefused(eng::World& world, eng::ObjectHandle target) {
  eng::GameObject* o = world.get(target);
  auto* shake = o ? o->get<RefusalShake>() : nullptr;
  if (!shake) return false;
  shake->Shake();
  return true;
}

}  // namespace sl
