#include "platform/audio/world_audio.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_audio.h"
#include "platform/core/world.h"

namespace eng {

WorldAudio::WorldAudio(World& world, ClipLibrary clips)
    : world_(world),
      clips_(std::move(clips)),
      mixer_(std::make_unique<MixerAudio>(clips_)),
      alive_(std::make_shared<MixerAudio*>(mixer_.get())) {
  InstallAudio(world_, mixer_.get());
  // Voices that waited for their clip start in the frame it is ready. Clips
  // made in the background begin once the first frame is drawn (and not at
  // all where no device opened: nothing would play them); without threads a
  // little of each frame makes them.
  world_.pollers.push_back([this, alive = std::weak_ptr<MixerAudio*>(alive_), polls = 0](World&) mutable {
    if (alive.expired()) return;  // this audio is gone
    if (++polls == 2 && mixer_->open()) clips_.start_background();
    clips_.make_some();
    mixer_->poll();
  });
}

WorldAudio::~WorldAudio() {
  if (world_.service<AudioBackend>() == mixer_.get()) InstallAudio(world_, nullptr);
}

AudioBackend& WorldAudio::backend() { return *mixer_; }
void WorldAudio::set_quiet(bool quiet) { mixer_->set_quiet(quiet); }

}  // namespace eng
