/*
 * Looks for a fireball each frame and shows the object's sprites only if one exists that is
 * neither thrown nor exploded.
 */
#include "scenes/aim_sight.h"

#include "platform/core/world.h"
#include "platform/render/sprite.h"
#include "powers/fireball.h"

namespace sl {

void AimSight::Update() {
  const auto* ball = world().find_first<Fireball>();
  bool aiming = ball && !ball->thrown() && !ball->exploded();
  object().for_each_component<eng::Sprite>([aiming](eng::Sprite& s) { s.visible = aiming; });
}

}  // namespace sl
