#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/random.h"

namespace sl {

// A bird of the scenery: it flies left at its own speed and goes past x = -20.
class Birds : public eng::Behaviour {
 public:
  static constexpr float kGoneX = -20;

  float birdSpeed = 0;  // drawn at start in [2, 5]
  float scale = 0;      // drawn at start in [0.1, 0.25]
  // The scenery's own dice: drawing from the world's would change the battle.
  eng::Random dice{0xB1D5u};

  void Start() override;
  void Update() override;
  void Destroy();
};

}  // namespace sl
