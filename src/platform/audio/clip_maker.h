#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/clip_plan.h"

namespace eng {

struct ClipRecipe;

// Makes one clip from its recipe a piece at a time, each piece well under a
// millisecond on the desktop: the recipe's steps, then (for effects) the levels
// and soft edges, then the samples into 16 bits in runs. The same pieces, run
// all at once, make the same bytes.
class ClipMaker {
 public:
  // `recipe` must outlive it.
  explicit ClipMaker(const ClipRecipe& recipe) : recipe_(recipe) {}
  // Does the next piece; true once the clip is whole (then take() it).
  bool advance();
  AudioClip take();
  // Every piece at once.
  static AudioClip whole(const ClipRecipe& recipe);

 private:
  const ClipRecipe& recipe_;
  synth::ClipPlan plan_;
  synth::Samples samples_;
  std::vector<int16_t> pcm_;
  size_t converted_ = 0;
  enum class Stage { Plan, Steps, Level, Convert, Done } stage_ = Stage::Plan;
};

}  // namespace eng
