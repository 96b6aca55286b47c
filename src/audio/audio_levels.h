#pragma once
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/core/component.h"
#include "platform/ui/slider.h"

namespace sl {

class PrefsStore;

// The stored loudness of a channel: "musicVolume" or "effectsVolume", full when never set.
float ChannelLevel(const PrefsStore& prefs, eng::AudioChannel channel);
std::string_view ChannelKey(eng::AudioChannel channel);

// On every scene's camera: the mixer's music and effects levels follow the store.
class AudioLevels : public eng::Behaviour {
 public:
  void Update() override;
};

// A settings slider for one channel's loudness.
class ChannelSlider : public eng::Behaviour {
 public:
  eng::AudioChannel channel = eng::AudioChannel::Music;  // set in the scene
  eng::Slider* slider = nullptr;  // on this object, taken at start

  void Start() override;
  void Update() override;
};

}  // namespace sl
