/*
 * Each frame picks the avatar figure from the fourth stored level; without a preferences store the
 * last choice stays.
 */
#include "economy/avata_switch.h"

#include "economy/switch.h"
#include "economy/upgrade_table.h"
#include "platform/core/world.h"

namespace sl {

void AvataSwitch::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  currentActifAvatar = StoredLevels(*prefs)[3];
  ShowFigureOfLevel(world(), avatars, currentActifAvatar);
}

}  // namespace sl
