/*
 * Takes a hit on this part's own health and passes the same damage on to its tower, if it has one.
 */
#include "battle/gdefender.h"

#include "audio/play_effect.h"
#include "battle/battle_report.h"
#include "battle/gtower.h"
#include "platform/core/world.h"

namespace sl {

void gdefender::DealDamage(float damage) {
  health -= damage;
  if (auto* tower = world().get(bossTower))
    if (auto* t = tower->get<Gtower>()) {
      // Read before SetHealth, which subtracts its argument: 50 hit for 8 is reported as 50 and
      // 42.
      float standing = t->health;
      t->SetHealth(damage);
      ReportTowerHit(world(), true, standing, t->health);
      PlayTowerHit(world(), lastHitSound_);
    }
}

}  // namespace sl
