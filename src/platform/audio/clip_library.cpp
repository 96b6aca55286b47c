#include "platform/audio/clip_library.h"

#include <future>

namespace eng {

namespace {

AudioClip render(const ClipRecipe& r) {
  synth::Samples s = r.make();
  if (r.channel == AudioChannel::Effects) {
    // A touch below full scale; soft edges so no clip starts or stops with a click.
    synth::normalize(s, 0.5f);
    synth::fade_edges(s, 0.002, 0.02);
  }
  return AudioClip{std::string(r.name), r.channel, synth::kRate, synth::to_pcm(s)};
}

}  // namespace

ClipLibrary::ClipLibrary(std::span<const ClipRecipe> recipes) {
  std::vector<std::future<AudioClip>> pieces;
  for (const ClipRecipe& r : recipes)
    if (r.channel == AudioChannel::Music) pieces.push_back(std::async(std::launch::async, render, std::cref(r)));
  for (const ClipRecipe& r : recipes)
    if (r.channel == AudioChannel::Effects) clips_.push_back(render(r));
  for (auto& p : pieces) clips_.push_back(p.get());
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
  for (const AudioClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace eng
