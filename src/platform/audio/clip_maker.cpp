#include "platform/audio/clip_maker.h"

#include <algorithm>
#include <string>

#include "platform/audio/clip_library.h"

namespace eng {

namespace {

// Samples turned into 16 bits per piece: a tenth of a millisecond's work.
constexpr size_t kConvertRun = size_t(1) << 16;

}  // namespace

bool ClipMaker::advance() {
  switch (stage_) {
    case Stage::Plan:
      plan_ = recipe_.plan ? recipe_.plan() : synth::ClipPlan::whole(recipe_.make);
      stage_ = Stage::Steps;
      return false;
    case Stage::Steps:
      plan_.advance();
      if (plan_.done()) stage_ = Stage::Level;
      return false;
    case Stage::Level:
      samples_ = plan_.take();
      if (recipe_.channel == AudioChannel::Effects) {
        // A touch below full scale; soft edges so no clip starts or stops with a click.
        synth::normalize(samples_, 0.5f);
        synth::fade_edges(samples_, 0.002, 0.02);
      }
      pcm_.resize(samples_.size());
      stage_ = samples_.empty() ? Stage::Done : Stage::Convert;
      return stage_ == Stage::Done;
    case Stage::Convert: {
      size_t to = std::min(samples_.size(), converted_ + kConvertRun);
      synth::to_pcm(samples_, converted_, to, pcm_);
      converted_ = to;
      if (converted_ == samples_.size()) stage_ = Stage::Done;
      return stage_ == Stage::Done;
    }
    case Stage::Done:
      return true;
  }
  return true;
}

AudioClip ClipMaker::take() {
  samples_ = {};
  return AudioClip{std::string(recipe_.name), recipe_.channel, synth::kRate, std::move(pcm_)};
}

AudioClip ClipMaker::whole(const ClipRecipe& recipe) {
  ClipMaker maker(recipe);
  while (!maker.advance()) {
  }
  return maker.take();
}

}  // namespace eng
