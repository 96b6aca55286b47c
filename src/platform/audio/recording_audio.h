#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/time.h"

namespace eng {

class ClipLibrary;

struct PlayedSound {
  VoiceId voice;
  std::string clip;
  AudioChannel channel;
  float volume;  // as asked, before the master volume
  Vec3 position;
  bool loop;
  double time;  // real time of the world when it started
  bool heard;   // a listener was on when it started
};

// A back end for tests: it lists every sound started and keeps each one's state.
// With a clip library it refuses unknown clips and ends sounds after their length;
// with a clock it stamps them with the world's real time.
class RecordingAudio : public AudioBackend {
 public:
  explicit RecordingAudio(const ClipLibrary* clips = nullptr, const Time* clock = nullptr)
      : clips_(clips), clock_(clock) {}

  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void set_volume(VoiceId voice, float volume) override;
  void set_master_volume(AudioChannel channel, float volume) override { master_[int(channel)] = volume; }
  float master_volume(AudioChannel channel) const override { return master_[int(channel)]; }
  void set_heard(bool heard) override { heard_ = heard; }
  bool heard() const override { return heard_; }

  const std::vector<PlayedSound>& played() const { return played_; }
  size_t count(std::string_view clip) const;
  // Clips asked for that the library does not have.
  const std::vector<std::string>& unknown() const { return unknown_; }
  // The volume a voice has now (0 when it is not playing).
  float volume_of(VoiceId voice) const;
  void clear();

 private:
  struct Voice {
    VoiceId id;
    float volume;
    double ends;  // real time; below 0: until stopped
    bool stopped;
  };
  const Voice* find(VoiceId id) const;
  double now() const { return clock_ ? clock_->unscaled_time : 0.0; }

  const ClipLibrary* clips_;
  const Time* clock_;
  std::vector<PlayedSound> played_;
  std::vector<Voice> voices_;
  std::vector<std::string> unknown_;
  VoiceId next_ = 1;
  float master_[2] = {1, 1};
  bool heard_ = false;
};

}  // namespace eng
