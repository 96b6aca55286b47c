#pragma once
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/clip_library.h"

namespace eng {

class World;
class MixerAudio;

// The game's sound for as long as this lives: holds the clips, opens the mixer
// (silent without a device) and installs it in the world; withdraws it on going,
// so it may go before the world does.
class WorldAudio {
 public:
  WorldAudio(World& world, ClipLibrary clips);
  ~WorldAudio();
  WorldAudio(const WorldAudio&) = delete;
  WorldAudio& operator=(const WorldAudio&) = delete;

  AudioBackend& backend();
  // Silent while the window has no focus; the sounds play on unheard.
  void set_quiet(bool quiet);
  const ClipLibrary& clips() const { return clips_; }

 private:
  World& world_;
  ClipLibrary clips_;
  std::unique_ptr<MixerAudio> mixer_;
  std::shared_ptr<MixerAudio*> alive_;  // the world's poller holds it weakly
};

}  // namespace eng
