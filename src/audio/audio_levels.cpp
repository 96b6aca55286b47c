/*
 * Carries the stored music and effects levels to the mixer, and a settings slider's position back
 * to the store. AudioLevels reads both levels afresh on each update, so a slider's write takes
 * effect the next time it runs, with no direct call between the two. Both components do nothing
 * while the world has no PrefsStore.
 */
#include "audio/audio_levels.h"

#include <algorithm>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

std::string_view ChannelKey(eng::AudioChannel channel) {
  return channel == eng::AudioChannel::Music ? keys::kMusicVolume : keys::kEffectsVolume;
}

float ChannelLevel(const PrefsStore& prefs, eng::AudioChannel channel) {
  const std::string_view key = ChannelKey(channel);
  if (!prefs.HasFloat(key)) return 1;
  const float v = prefs.GetFloat(key);
  return v >= 0 && v <= 1 ? v : (v > 1 ? 1.0f : 0.0f);  // NaN reads as silence, never as noise
}

void AudioLevels::Update() {
  const PrefsStore* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  for (auto channel : {eng::AudioChannel::Music, eng::AudioChannel::Effects})
    eng::SetMasterVolume(world(), channel, ChannelLevel(*prefs, channel));
}

void ChannelSlider::Start() {
  slider = object().get<eng::Slider>();
  // This has to come before the first Update, which would otherwise store the slider's scene value
  // over the saved level.
  if (const PrefsStore* prefs = world().service<PrefsStore>(); prefs && slider)
    slider->value = ChannelLevel(*prefs, channel);
}

void ChannelSlider::Update() {
  PrefsStore* prefs = world().service<PrefsStore>();
  if (!prefs || !slider) return;
  const float value = std::clamp(slider->value, 0.0f, 1.0f);
  // Untouched, a fresh store keeps no key: missing (or unreadable) stays "full".
  if (prefs->HasFloat(ChannelKey(channel)) || value != 1) prefs->SetFloat(ChannelKey(channel), value);
}

}  // namespace sl
