#pragma once
#include <utility>
#include <vector>

#include "platform/audio/synth.h"

// The voices the game's music and jingles are played on.
namespace eng::synth {

enum class Timbre { Pluck, Pad, Bass, Flute, Horn, Bell };

// One note of `length` seconds, with the release that rings on after it.
Samples render(Timbre timbre, double length, float midi);
// Mixes a note into `out` at `at` seconds.
void note(Samples& out, Timbre timbre, double at, double length, float midi, float gain, bool wrap = false);

// A piece plays the same notes again and again: each is rendered once.
class NoteCache {
 public:
  void note(Samples& out, Timbre timbre, double at, double length, float midi, float gain, bool wrap);

 private:
  struct Key {
    Timbre timbre;
    size_t length;
    float midi;
    bool operator==(const Key&) const = default;
  };
  std::vector<std::pair<Key, Samples>> notes_;
};

void kick(Samples& out, double at, float gain, bool wrap = false);
void snare(Samples& out, double at, float gain, bool wrap = false);
void hat(Samples& out, double at, float gain, bool wrap = false);

}  // namespace eng::synth
