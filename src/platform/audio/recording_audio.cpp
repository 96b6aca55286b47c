/*
 * Logs each accepted play as it was asked for and keeps a separate voice entry that later stops
 * and volume changes alter, with the end of a sound worked out from the clock whenever it is
 * queried.
 */
#include "platform/audio/recording_audio.h"

#include <algorithm>

#include "platform/audio/clip_library.h"

namespace eng {

VoiceId RecordingAudio::play(const PlayRequest& r) {
  const AudioClip* clip = clips_ ? clips_->find(r.clip) : nullptr;
  if (clips_ && !clip) {
    unknown_.emplace_back(r.clip);
    // Ids start at 1, so 0 matches no voice in later calls.
    return 0;
  }
  if (voices_.size() > 512) std::erase_if(voices_, [this](const Voice& v) { return !playing(v.id); });
  VoiceId id = next_++;
  AudioChannel channel = clip ? clip->channel : AudioChannel::Effects;
  // A 2 s clip started at 10 ends at 12; without a clock the time stays 0, so the voice gets -1
  // and lasts until stopped.
  double ends = (r.loop || !clip || !clock_) ? -1.0 : now() + clip->seconds();
  played_.push_back({id, std::string(r.clip), channel, r.volume, r.position, r.loop, now(), heard_});
  voices_.push_back({id, r.volume, ends, false});
  return id;
}

const RecordingAudio::Voice* RecordingAudio::find(VoiceId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void RecordingAudio::stop(VoiceId voice) {
  if (auto* v = const_cast<Voice*>(find(voice))) v->stopped = true;
}

bool RecordingAudio::playing(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->stopped && (v->ends < 0 || now() < v->ends);
}

void RecordingAudio::set_volume(VoiceId voice, float volume) {
  if (auto* v = const_cast<Voice*>(find(voice))) v->volume = volume;
}

float RecordingAudio::volume_of(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && playing(voice) ? v->volume : 0.0f;
}

size_t RecordingAudio::count(std::string_view clip) const {
  return size_t(std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) { return p.clip == clip; }));
}

void RecordingAudio::clear() {
  played_.clear();
  unknown_.clear();
  // Voices still playing survive, so their ids keep working after the lists are emptied.
  std::erase_if(voices_, [this](const Voice& v) { return !playing(v.id); });
}

}  // namespace eng
