#include "battle/gdefender.h"

#include "battle/gtower.h"
#include "platform/core/world.h"

namespace sl {

void gdefender::DealDamage(float damage) {
  health -= damage;
  if (auto* tower = world().get(bossTower))
    if (auto* t = tower->get<Gtower>()) t->SetHealth(damage);
}

}  // namespace sl
