/*
 * Sounds the loss jingle and stops the battle music when the panel starts, and restarts the active
 * scene on a retry.
 */
#include "audio/battlesounds.h"

#include "audio/play_effect.h"
#include "audio/win_sound.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

void Battlesounds::Start() {
  _As = object().get<eng::AudioSource>();
  PlayLooseSound();
  StopBattleMusic(world());
  if (_As) _As->set_clip(LooseSound);
}

void Battlesounds::PlayLooseSound() { PlayAtCamera(world(), LooseSound, 1); }
void Battlesounds::PlayWinSound() { PlayAtCamera(world(), winSound, 1); }

// The energy is stored before the scene loads; without a store the battle still restarts.
void Battlesounds::Reload() {
  if (PrefsStore* prefs = world().service<PrefsStore>()) prefs->SetInt(keys::kEnergy, EnergyCap(*prefs));
  world().load_scene(world().active_scene());
}

}  // namespace sl
