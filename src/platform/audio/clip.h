#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Music and effects have their own master volumes.
enum class AudioChannel { Music, Effects };

// A sound made in code: mono 16-bit PCM.
struct AudioClip {
  std::string name;
  AudioChannel channel = AudioChannel::Effects;
  int sample_rate = 22050;
  std::vector<int16_t> samples;

  double seconds() const { return sample_rate > 0 ? double(samples.size()) / sample_rate : 0.0; }
};

}  // namespace eng
