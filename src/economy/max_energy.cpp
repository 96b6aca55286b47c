/*
 * Shows the energy cap each frame on its own label, taken from EnergyCap rather than straight from
 * the stored value.
 */
#include "economy/max_energy.h"

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "platform/core/world.h"

namespace sl {

void MaxEnergy::Awake() { txt = object().handle(); }

void MaxEnergy::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (prefs) {
    maxEnergy = EnergyCap(*prefs);
    WriteLabelNumber(world(), txt, maxEnergy);
  }
}

}  // namespace sl
