/*
 * Works out each frame what the next level of the selected unit kind costs and writes it to a
 * label. Levels come from the store, the selection from the scene's Upgradesysteme, or from the
 * last known one if there is none.
 */
#include "economy/switchprices.h"

#include <string>

#include "base/hud_text.h"
#include "economy/upgrade_table.h"
#include "economy/upgradesysteme.h"
#include "platform/core/world.h"

namespace sl {

void Switchprices::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  std::array<int, 5> levels = ReadStoredLevels(*prefs);
  if (const auto* selection = world().find_first<Upgradesysteme>()) actifElement = selection->GetUpgradbleElement();
  if (ValidSelector(actifElement)) {
    factor = kUpgradeKinds[size_t(actifElement)].priceFactor;
    multipliyer = levels[size_t(actifElement)];
  }
  // Kind 0 at level 2 shows 250 * 3 = 750; level 4 shows Max.
  WriteLabelText(world(), txt, multipliyer > 3 ? std::string("Max") : std::to_string(factor * (multipliyer + 1)));
}

}  // namespace sl
