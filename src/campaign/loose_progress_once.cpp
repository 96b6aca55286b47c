/*
 * Calls FullReset as soon as its object awakes, provided the world has a PrefsStore.
 */
#include "campaign/loose_progress_once.h"

#include "base/prefs_store.h"
#include "battle/progress_resets.h"
#include "platform/core/world.h"

namespace sl {

void LooseProgressOnce::Awake() {
  if (auto* prefs = world().service<PrefsStore>()) FullReset(*prefs);
}

}  // namespace sl
