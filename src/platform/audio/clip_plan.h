#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/audio/synth.h"

namespace eng::synth {

// A sound as steps over one buffer, run in order: a long sound (a piece of
// music, a fanfare) is made a little at a time between frames where no thread
// can make it, and the same steps run at once where one can. Steps hold what
// they need (a piece's shared note cache) by value.
class ClipPlan {
 public:
  using Step = std::function<void(Samples&)>;

  ClipPlan() = default;
  explicit ClipPlan(size_t samples) : samples_(samples) {}
  // One step that makes the whole sound.
  static ClipPlan whole(std::function<Samples()> make);

  void then(Step step) { steps_.push_back(std::move(step)); }
  bool done() const { return next_ == steps_.size(); }
  // Runs the next step; nothing once done.
  void advance();
  // Every step left, then the sound.
  Samples run() &&;
  Samples take() { return std::move(samples_); }
  size_t steps() const { return steps_.size(); }

 private:
  Samples samples_;
  std::vector<Step> steps_;
  size_t next_ = 0;
};

}  // namespace eng::synth
