/*
 * Keeps its own object's label at the stored gem balance by rewriting it each frame while a store
 * exists.
 */
#include "economy/gems_manger.h"

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "platform/core/world.h"

namespace sl {

void GemsManger::Awake() { txt = object().handle(); }

void GemsManger::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (prefs) WriteLabelNumber(world(), txt, prefs->GetInt(keys::kGems));
}

}  // namespace sl
