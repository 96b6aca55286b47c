/*
 * Writes the number stored under `key` into its own label on every update, or 0 without a
 * PrefsStore.
 */
#include "scenes/stored_count.h"

#include "base/hud_text.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"

namespace sl {

void StoredCount::Update() {
  const auto* prefs = world().service<PrefsStore>();
  WriteLabelNumber(world(), object().handle(), prefs ? prefs->GetInt(key) : 0);
}

}  // namespace sl
