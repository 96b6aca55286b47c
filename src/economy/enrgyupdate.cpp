/*
 * Shows the stored energy on its own object's label, rewritten each frame; without a store the
 * text stays.
 */
#include "economy/enrgyupdate.h"

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "platform/core/world.h"

namespace sl {

void Enrgyupdate::Awake() { txt = object().handle(); }

void Enrgyupdate::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (prefs) WriteLabelNumber(world(), txt, prefs->GetInt(keys::kEnergy));
}

}  // namespace sl
