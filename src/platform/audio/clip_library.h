#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/clip_plan.h"
#include "platform/audio/synth.h"

namespace eng {

// How to make one clip: its name, its channel and the code that renders it,
// whole (`make`) or, for a long one, in steps (`plan`, used when set).
struct ClipRecipe {
  std::string_view name;
  AudioChannel channel;
  std::function<synth::Samples()> make;
  std::function<synth::ClipPlan()> plan = nullptr;
};

// Whether this build may start threads (SIEGELINE_THREADS): without them a
// library made `in_background` makes its clips in pieces between frames.
#ifndef SIEGELINE_THREADS
#define SIEGELINE_THREADS 1
#endif

// The clips a game plays, made in code from its recipes: nothing is loaded from disk.
// Copies share the same clips.
class ClipLibrary {
 public:
  // What `make_some` spends of a frame.
  static constexpr double kWorkPerFrame = 0.002;

  ClipLibrary() = default;
  // Renders every recipe now; music (long) on threads of its own, effects here
  // (without threads, all here).
  explicit ClipLibrary(std::span<const ClipRecipe> recipes);
  // Renders them in the background, effects first, then music; a wanted one
  // next. With threads: on one low-priority thread, once `start_background` is
  // called (a game calls it after its first frame: even at low priority the
  // thread would slow the start on a busy core); until then, and for a clip the
  // thread has not reached, `find` renders it itself. Without threads: in
  // pieces in `make_some`, once started; `find` answers null for a clip not
  // made yet and never makes one. `recipes` must outlive it.
  static ClipLibrary in_background(std::span<const ClipRecipe> recipes);
  // Starts the background work of a library made `in_background`; once, later
  // calls and other libraries do nothing.
  void start_background() const;
  // Without threads, once started: makes clips for about `seconds` (a piece may
  // run past it by a fraction of a millisecond). With threads: nothing.
  void make_some(double seconds = kWorkPerFrame) const;

  // The clip, rendered here and now if it is not ready yet (but see
  // `in_background`); null for an unknown name.
  const AudioClip* find(std::string_view name) const;
  // Whether `find` would answer at once.
  bool ready(std::string_view name) const;
  bool knows(std::string_view name) const;
  // The clip's channel, known before it is made (Effects for an unknown name).
  AudioChannel channel(std::string_view name) const;
  // Moves the clip to the front of the background queue.
  void want(std::string_view name) const;
  // Every clip (all rendered first, here and now: not for a frame).
  std::vector<const AudioClip*> clips() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace eng
