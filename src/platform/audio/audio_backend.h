#pragma once
#include <cstdint>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/core/math.h"

namespace eng {

// One sound that is playing; 0 is none.
using VoiceId = uint64_t;

struct PlayRequest {
  std::string_view clip;
  float volume = 1;  // 0..1, before the channel's master volume
  Vec3 position;
  bool loop = false;
};

// Where sounds go. The world holds one as a service; without one the game is silent.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // 0 when nothing plays (an unknown clip, no device).
  virtual VoiceId play(const PlayRequest& request) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual bool playing(VoiceId voice) const = 0;
  virtual void set_volume(VoiceId voice, float volume) = 0;

  virtual void set_master_volume(AudioChannel channel, float volume) = 0;
  virtual float master_volume(AudioChannel channel) const = 0;
  // False while no listener is switched on: everything plays on, unheard.
  virtual void set_heard(bool heard) = 0;
  virtual bool heard() const = 0;
};

// Plays nothing, for runs with no sound at all.
class SilentAudio : public AudioBackend {
 public:
  VoiceId play(const PlayRequest&) override { return 0; }
  void stop(VoiceId) override {}
  bool playing(VoiceId) const override { return false; }
  void set_volume(VoiceId, float) override {}
  void set_master_volume(AudioChannel c, float v) override { master_[int(c)] = v; }
  float master_volume(AudioChannel c) const override { return master_[int(c)]; }
  void set_heard(bool h) override { heard_ = h; }
  bool heard() const override { return heard_; }

 private:
  float master_[2] = {1, 1};
  bool heard_ = false;
};

}  // namespace eng
