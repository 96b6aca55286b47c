#pragma once
#include "platform/core/component.h"

namespace sl {

// The battle track on the camera's own audio source, following "Music" a frame late.
class Playfightmusic : public eng::Behaviour {
 public:
  static constexpr float kVolume = 0.05f;
  bool play = false;

  void Update() override;
};

}  // namespace sl
