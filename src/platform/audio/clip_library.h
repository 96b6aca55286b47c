#pragma once
#include <functional>
#include <memory>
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
// Copies share the same clips.
class ClipLibrary {
 public:
  ClipLibrary() = default;
  // Renders every recipe now; music (long) on threads of its own, effects here.
  explicit ClipLibrary(std::span<const ClipRecipe> recipes);
  // Renders them on one low-priority thread, wanted ones first, once
  // `start_background` is called (a game calls it after its first frame: even
  // at low priority the thread would slow the start on a busy core). Until
  // then, and for a clip the thread has not reached, `find` renders it itself.
  // `recipes` must outlive it.
  static ClipLibrary in_background(std::span<const ClipRecipe> recipes);
  // Starts the thread of a library made `in_background`; once, later calls and
  // other libraries do nothing.
  void start_background() const;

  // The clip, rendered here and now if it is not ready yet; null for an unknown name.
  const AudioClip* find(std::string_view name) const;
  // Whether `find` would answer at once.
  bool ready(std::string_view name) const;
  bool knows(std::string_view name) const;
  // The clip's channel, known before it is made (Effects for an unknown name).
  AudioChannel channel(std::string_view name) const;
  // Moves the clip to the front of the background queue.
  void want(std::string_view name) const;
  // Every clip (all rendered first).
  std::vector<const AudioClip*> clips() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace eng
