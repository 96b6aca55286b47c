#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/random.h"

namespace sl {

// A bird of the scenery: it flies left at its own speed and goes past x = -20,
// beating its wings as it goes.
class Birds : public eng::Behaviour {
 public:
  static constexpr float kGoneX = -20;

  float birdSpeed = 0;  // drawn at start in [2, 5]
  float scale = 0;      // drawn at start in [0.1, 0.25]
  // The wing beat, set in the scene: the pictures of one beat in turn (up, level,
  // down, level) on the bird's sprite, and beats a second.
  std::vector<std::string> wingPoses;
  float beatsPerSecond = 0;
  float beatPhase = 0;  // drawn at start: each bird is at its own point of the beat
  // The scenery's own dice: drawing from the world's would change the battle.
  eng::Random dice{0xB1D5u};

  void Start() override;
  void Update() override;
  void Destroy();

 private:
  void Flap(float dt);
  size_t pose_ = SIZE_MAX;  // the picture on the sprite now
};

}  // namespace sl
