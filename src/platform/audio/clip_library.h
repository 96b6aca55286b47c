#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/synth.h"

namespace eng {

// How to make one clip: its name, its channel and the code that renders it.
struct ClipRecipe {
  std::string_view name;
  AudioChannel channel;
  std::function<synth::Samples()> make;
};

// The clips a game plays, made in code from its recipes: nothing is loaded from disk.
class ClipLibrary {
 public:
  ClipLibrary() = default;
  // Renders every recipe; music (long) on threads of its own, effects here.
  explicit ClipLibrary(std::span<const ClipRecipe> recipes);

  const AudioClip* find(std::string_view name) const;
  const std::vector<AudioClip>& clips() const { return clips_; }

 private:
  std::vector<AudioClip> clips_;
};

}  // namespace eng
