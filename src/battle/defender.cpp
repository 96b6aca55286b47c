/*
 * Places an enemy body on its unit, lights the unit's fire on contact and takes damage. A hit on a
 * tower part lowers the part's health and the tower's by the same amount.
 */
#include "battle/defender.h"

#include "audio/play_effect.h"
#include "base/tags.h"
#include "base/unit_roles.h"
#include "battle/battle_report.h"
#include "battle/destroytower.h"
#include "platform/core/world.h"

namespace sl {

void defender::Start() {
  if (object().get<Destroytower>()) return;
  // The body starts where its unit stands.
  if (auto* source = object().get_in_parent<UnitSpeedSource>())
    transform().set_position(source->transform().position());
}

void defender::OnTriggerEnter(eng::GameObject& other) {
  if (!other.compare_tag(tags::kFire)) return;
  if (auto* flame = world().get(fire)) flame->SetActive(true);
}

void defender::DealDamage(float damage) {
  health -= damage;
  if (auto* tower = world().get(bossTower))
    if (auto* t = tower->get<Destroytower>()) {
      // Read before SetHealth, which subtracts its argument; the report needs the health on both
      // sides of the hit.
      float standing = t->health;
      t->SetHealth(damage);
      ReportTowerHit(world(), false, standing, t->health);
      PlayTowerHit(world(), lastHitSound_);
    }
}

}  // namespace sl
