#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace sl {

// The loss panel's jingle and its retry.
class Battlesounds : public eng::Behaviour {
 public:
  std::string winSound;    // set in the scene
  std::string LooseSound;  // set in the scene
  eng::AudioSource* _As = nullptr;  // the panel's own, taken at start

  void Start() override;
  void PlayLooseSound();
  void PlayWinSound();
  // Full energy (a cap of 0 or less counts as 24), then this battle again.
  void Reload();
};

}  // namespace sl
