#pragma once
#include <cstdint>

namespace eng {

struct Time {
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr float kMaxFrame = 0.1f;
  static constexpr int kMaxPhysicsSteps = 12;

  float delta_time = 0;           // game time of this frame (scaled)
  float unscaled_delta_time = 0;  // real time of this frame
  float time_scale = 1;
  double time = 0;           // game time since the world began
  double unscaled_time = 0;  // real time since the world began
  uint64_t frame = 0;
  float physics_alpha = 0;  // share of a physics step left over, for drawing between states
};

}  // namespace eng
