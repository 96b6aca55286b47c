#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {

class World;

// A sound player on an object. It plays through the world's AudioBackend service;
// with none it is silent. Switching it off, deactivating or destroying its object
// stops what it plays.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string clip = {}, float volume = 1, bool loop = false)
      : loop(loop), clip_(std::move(clip)), volume_(clamp01(volume)) {}

  // Read when Play starts a clip.
  bool loop = false;
  // Starts the clip whenever the source is switched on or its object becomes active.
  bool play_on_enable = false;

  const std::string& clip() const { return clip_; }
  // Another clip stops the one playing; the same clip again changes nothing.
  void set_clip(std::string_view clip);
  float volume() const { return volume_; }
  // Kept within 0 to 1; applies at once to what is playing.
  void set_volume(float volume);
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  // Starts the clip from its beginning (again, if it was playing). Nothing while off.
  void Play();
  // The clip once, beside whatever plays already, at volume × `volume_scale`.
  void PlayOneShot(std::string_view clip, float volume_scale = 1);
  void Stop();
  // The main clip, not the one-shots.
  bool is_playing() const;

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_active_changed(bool active) override;

 private:
  static float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
  AudioBackend* backend() const;
  bool can_play() const;

  std::string clip_;
  float volume_ = 1;
  bool enabled_ = true;
  VoiceId main_ = 0;
  std::vector<VoiceId> shots_;
};

// The ears of the scene, on the main camera. While no listener is switched on (on
// an active object) nothing is heard.
class AudioListener : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_active_changed(bool active) override;

 private:
  bool enabled_ = true;
};

// Makes `backend` the world's sound output (null: none, silent). The backend must
// outlive the world or be withdrawn with a null before it goes.
void InstallAudio(World& world, AudioBackend* backend);
// Tells the backend whether any listener is switched on.
void RefreshHearing(World& world);
// Plays the clip once, at `position`, with no source object. 0 when nothing plays.
VoiceId PlayClipAtPoint(World& world, std::string_view clip, Vec3 position, float volume = 1);
void SetMasterVolume(World& world, AudioChannel channel, float volume);

}  // namespace eng
