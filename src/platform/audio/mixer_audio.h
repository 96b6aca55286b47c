#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace eng {

class ClipLibrary;

// Sound through SDL2_mixer. With no sound device it falls back to SDL's dummy
// driver, and failing that plays nothing: the game never fails for lack of audio.
class MixerAudio : public AudioBackend {
 public:
  // Opens the device. Each clip goes to the mixer (converted to the device's
  // format, in copies of its own) when first played; one still being made
  // starts once it is (see `poll`).
  explicit MixerAudio(const ClipLibrary& clips);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Starts the voices that waited for their clip; once a frame.
  void poll();

  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void set_volume(VoiceId voice, float volume) override;
  void set_master_volume(AudioChannel channel, float volume) override;
  float master_volume(AudioChannel channel) const override;
  void set_heard(bool heard) override;
  bool heard() const override;
  // Everything plays on unheard, as while the window is in the background.
  void set_quiet(bool quiet);

  // The SDL audio driver in use ("dummy" after a fallback), empty when none opened.
  const std::string& driver() const;
  bool open() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
