#include "audio/playfightmusic.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

void Playfightmusic::Update() {
  if (auto* source = object().get<eng::AudioSource>()) {
    // Switching the source on starts the track (it plays when enabled).
    source->play_on_enable = true;
    if (play) {
      source->set_enabled(true);
      source->set_volume(kVolume);
    } else {
      source->set_enabled(false);
    }
  }
  const PrefsStore* prefs = world().service<PrefsStore>();
  play = prefs && prefs->GetInt(keys::kMusic) == 0;
}

}  // namespace sl
