/*
 * Writes the current mode's coin balance into its own object's label each frame; without a store
 * the label is left alone.
 */
#include "economy/addcoins.h"

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "platform/core/world.h"

namespace sl {

void Addcoins::Awake() { txt = object().handle(); }

void Addcoins::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (prefs) WriteLabelNumber(world(), txt, prefs->GetInt(ModeKey(*prefs, keys::kCoins)));
}

}  // namespace sl
