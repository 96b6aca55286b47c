#include "scenes/aim_sight.h"

#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "powers/fireball.h"

namespace sl {

void AimSight::Update() {
  const auto* ball = world().find_first<Fireball>();
  bool aiming = ball && !ball->thrown() && !ball->exploded();
  for (const auto& c : object().components())
    if (auto* s = dynamic_cast<eng::Sprite*>(c.get())) s->visible = aiming;
}

}  // namespace sl
