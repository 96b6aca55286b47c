/*
 * Keeps a pair of icons in step with a stored switch, where 0 means on and anything else means
 * off. Taps write the switch and Update reads it back, so toggles sharing a key agree.
 */
#include "audio/remove_sounds.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

namespace {

bool IsSwitch(std::string_view key) { return key == keys::kMusic || key == keys::kSounds; }

}  // namespace

// Exactly one icon is left active; a handle whose object is gone is skipped.
void RemoveSounds::Show(bool is_off) {
  if (auto* o = world().get(off)) o->SetActive(is_off);
  if (auto* o = world().get(on)) o->SetActive(!is_off);
}

void RemoveSounds::Update() {
  const PrefsStore* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  Show(prefs->GetInt(music ? keys::kMusic : keys::kSounds) != 0);
}

// The icon changes at once, without waiting for the next Update.
void RemoveSounds::Mute(std::string_view path) {
  if (!IsSwitch(path)) return;
  Show(true);
  if (PrefsStore* prefs = world().service<PrefsStore>()) prefs->SetInt(path, 1);
}

void RemoveSounds::UnMute(std::string_view path) {
  if (!IsSwitch(path)) return;
  Show(false);
  if (PrefsStore* prefs = world().service<PrefsStore>()) prefs->SetInt(path, 0);
}

// Any nonzero value counts as muted. With no store the tap takes the mute branch, which then
// changes only the icon.
void RemoveSounds::Toggle() {
  const std::string_view key = music ? keys::kMusic : keys::kSounds;
  const PrefsStore* prefs = world().service<PrefsStore>();
  if (prefs && prefs->GetInt(key) != 0)
    UnMute(key);
  else
    Mute(key);
}

}  // namespace sl
