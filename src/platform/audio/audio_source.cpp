/*
 * Turns calls on a source and changes to its object into play, stop and volume orders for the
 * world's sound backend. The backend is looked up anew for each use, so no source holds a pointer
 * to one that was withdrawn. A source keeps just the ids of the voices it started: one main voice
 * and a list of one-shots. A change to a listener recounts them all and gives the backend a single
 * yes or no.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace eng {

// --- AudioSource ---

AudioBackend* AudioSource::backend() const { return world().service<AudioBackend>(); }

bool AudioSource::can_play() const { return enabled_ && object().alive(); }

void AudioSource::set_clip(std::string_view clip) {
  if (clip == clip_) return;
  // One-shots play on through a change of clip; only the main voice is tied to the old one.
  if (main_) {
    if (AudioBackend* b = backend()) b->stop(main_);
    main_ = 0;
  }
  clip_ = clip;
}

void AudioSource::set_volume(float volume) {
  volume_ = clamp01(volume);
  AudioBackend* b = backend();
  if (!b) return;
  if (main_) b->set_volume(main_, volume_);
  for (VoiceId v : shots_) b->set_volume(v, volume_);
}

void AudioSource::set_enabled(bool on) {
  // Without this, switching on a source that is already on could restart its clip.
  if (on == enabled_) return;
  enabled_ = on;
  if (!on)
    Stop();
  else if (play_on_enable && object().alive())
    Play();
}

void AudioSource::Play() {
  AudioBackend* b = backend();
  if (!b || !can_play() || clip_.empty()) return;
  // Must come before the id is overwritten: a looping voice whose id is lost could not be stopped
  // from here.
  if (main_) b->stop(main_);
  main_ = b->play({clip_, volume_, transform().position(), loop});
}

void AudioSource::PlayOneShot(std::string_view clip, float volume_scale) {
  AudioBackend* b = backend();
  if (!b || !can_play()) return;
  // Finished shots leave the list here, so it does not grow with each one played.
  std::erase_if(shots_, [b](VoiceId v) { return !b->playing(v); });
  // Volume 0.8 at scale 1.5 gives 1.2, held to 1. An id of 0 is no voice and is not kept.
  if (VoiceId v = b->play({clip, clamp01(volume_ * volume_scale), transform().position(), false})) shots_.push_back(v);
}

void AudioSource::Stop() {
  AudioBackend* b = backend();
  if (b) {
    if (main_) b->stop(main_);
    for (VoiceId v : shots_) b->stop(v);
  }
  main_ = 0;
  shots_.clear();
}

bool AudioSource::is_playing() const {
  AudioBackend* b = backend();
  return b && main_ && b->playing(main_);
}

void AudioSource::on_attach() {
  if (play_on_enable && can_play()) Play();
}

void AudioSource::on_detach() { Stop(); }

void AudioSource::on_active_changed(bool active) {
  if (!active)
    Stop();
  else if (play_on_enable && can_play())
    Play();
}

// --- AudioListener ---

void AudioListener::set_enabled(bool on) {
  enabled_ = on;
  RefreshHearing(world());
}

void AudioListener::on_attach() { RefreshHearing(world()); }
void AudioListener::on_detach() { RefreshHearing(world()); }
void AudioListener::on_active_changed(bool) { RefreshHearing(world()); }

// --- the world's audio ---

void RefreshHearing(World& world) {
  AudioBackend* b = world.service<AudioBackend>();
  if (!b) return;
  std::vector<AudioListener*> listeners;
  world.find_all(listeners);
  // False for an empty list: a world with no listener is unheard.
  b->set_heard(std::any_of(listeners.begin(), listeners.end(), [](AudioListener* l) { return l->enabled(); }));
}

void InstallAudio(World& world, AudioBackend* backend) {
  world.provide<AudioBackend>(backend);
  // A new backend has missed earlier listener changes, so it is told the present state at once.
  RefreshHearing(world);
}

VoiceId PlayClipAtPoint(World& world, std::string_view clip, Vec3 position, float volume) {
  AudioBackend* b = world.service<AudioBackend>();
  if (!b) return 0;
  return b->play({clip, std::clamp(volume, 0.0f, 1.0f), position, false});
}

void SetMasterVolume(World& world, AudioChannel channel, float volume) {
  if (AudioBackend* b = world.service<AudioBackend>()) b->set_master_volume(channel, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace eng
