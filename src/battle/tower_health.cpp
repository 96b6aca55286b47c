/*
 * Supplies the stored divisor for tower health and plays the end of a tower's fall on its parts.
 */
#include "battle/tower_health.h"

#include "base/prefs_keys.h"
#include "camera/camerashake.h"
#include "platform/animation/animator.h"

namespace sl {

int StoredTowerMode(const eng::World& world) {
  const auto* prefs = world.service<PrefsStore>();
  return prefs ? prefs->GetInt(keys::kTowerDivisor) : 0;
}

int TowerHealthDivisor(int mode) { return mode > 0 ? mode : 1; }

void CollapseTower(eng::World& world, const std::vector<eng::ObjectHandle>& parts, const eng::Template& smoke, float x) {
  for (eng::ObjectHandle h : parts) {
    auto* part = world.get(h);
    if (!part) continue;
    if (auto* animator = part->get<eng::Animator>()) animator->SetBool("Destroyed", true);
    // Smoke is made per part still present, at the same two spots: three such parts give six
    // puffs.
    if (smoke) {
      world.instantiate(smoke, {x, -1, 0});
      world.instantiate(smoke, {x, -5, 0});
    }
    SetCameraShake(world, false);
  }
}

}  // namespace sl
