#include "platform/audio/world_audio.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_audio.h"
#include "platform/core/world.h"

namespace eng {

WorldAudio::WorldAudio(World& world, ClipLibrary clips)
    : world_(world), clips_(std::move(clips)), mixer_(std::make_unique<MixerAudio>(clips_)) {
  InstallAudio(world_, mixer_.get());
}

WorldAudio::~WorldAudio() {
  if (world_.service<AudioBackend>() == mixer_.get()) InstallAudio(world_, nullptr);
}

AudioBackend& WorldAudio::backend() { return *mixer_; }
void WorldAudio::set_quiet(bool quiet) { mixer_->set_quiet(quiet); }

}  // namespace eng
