/*
 * Hands the preferences store to ResetUnitUpgrades; without a store nothing is reset.
 */
#include "campaign/test.h"

#include "base/prefs_store.h"
#include "battle/progress_resets.h"
#include "platform/core/world.h"

namespace sl {

void Test::LooseProgress() {
  if (auto* prefs = world().service<PrefsStore>()) ResetUnitUpgrades(*prefs);
}

}  // namespace sl
