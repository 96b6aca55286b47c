#pragma once
// The game's scenes on an in-memory store with every started sound recorded.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/game_session.h"
#include "audio/musicplayer.h"
#include "base/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/world.h"

namespace sltest {

struct SoundWorld : ::testing::Test {
  sl::GameSession session;
  eng::World* w = nullptr;
  eng::RecordingAudio audio;

  SoundWorld() {
    session.open_in_memory(5);
    w = &session.world();
    w->echo_log = false;
    audio = eng::RecordingAudio(nullptr, &w->time());
    eng::InstallAudio(*w, &audio);
  }
  ~SoundWorld() override { eng::InstallAudio(*w, nullptr); }
  sl::PrefsStore& prefs() { return session.prefs(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w->frame();
  }
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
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
