#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace sl {

// The battle camera's effects: the arrow rain, and the shake flag (a rising flag
// shakes the camera gently for a moment of real time around where it stands,
// within the drag bounds). Each stops only its own sequences.
class Camerashake : public eng::Behaviour {
 public:
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr double kRainSeconds = 15;
  static constexpr double kArrowEvery = 0.05;
  static constexpr float kRainLeft = -5.7f;
  static constexpr float kRainRight = 5.85f;
  static constexpr float kRainHeight = 4;

  bool shake = false;
  eng::Vec3 initial;
  float amplitude{};  // set in the scene: the largest offset, in world units

  eng::ObjectHandle gems;  // the gem shop panel, found at start
  bool raining = false;
  eng::Template arrow;  // set in the scene: the falling arrow
  eng::Quat arrowRotation;  // set in the scene with the template: its own tilt
  // Set in the scene: true once the battle is decided, when no rain is sold any more.
  bool (*powersClosed)(const eng::World&) = nullptr;
  float InstanceX = 0;

  void Start() override;
  void Update() override;

  void Setbool(bool value) { shake = value; }
  bool shaking() const { return shaking_; }

  // Spends one stored charge for 15 s of real time of falling arrows, or opens
  // the gem shop over a paused battle.
  void RainyDay();
  // Per frame: `raining` holds while any rain runs.
  void StopRainyDay();
  int rains_running() const { return rains_; }

 private:
  eng::Sequence Shaking(unsigned generation);
  // One rain: an arrow at a fresh x every 0.05 s of real time, for 15 s.
  eng::Sequence SpawnArrows();
  bool was_shaking_flag_ = false;
  bool shaking_ = false;
  unsigned shake_generation_ = 0;
  int rains_ = 0;
};

// The shake flag of the scene's battle camera; nothing without one.
void SetCameraShake(eng::World& world, bool value);

}  // namespace sl
