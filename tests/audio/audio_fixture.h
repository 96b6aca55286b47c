#pragma once
// The game's scenes on an in-memory store with every started sound recorded.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "audio/musicplayer.h"
#include "base/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/world.h"
#include "support/session_test.h"

namespace sltest {

struct SoundWorld : sltest::SessionTest {
  eng::RecordingAudio audio;

  SoundWorld() : SessionTest(5) {
    audio = eng::RecordingAudio(nullptr, &w->time());
    eng::InstallAudio(*w, &audio);
  }
  ~SoundWorld() override { eng::InstallAudio(*w, nullptr); }
  sl::PrefsStore& prefs() { return session.prefs(); }
  // Sounds started since the last clear that a listener heard.
  size_t heard(std::string_view clip) const {
    size_t n = 0;
    for (const eng::PlayedSound& p : audio.played())
      if (p.clip == clip && p.heard && p.volume > 0) ++n;
    return n;
  }
  std::vector<sl::Musicplayer*> players() const {
    std::vector<sl::Musicplayer*> all;
    w->find_all(all, true);
    std::erase_if(all, [](sl::Musicplayer* p) { return p->object().destroyed(); });
    return all;
  }
};

}  // namespace sltest
