#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace sl {

// The battle camera's effects. A rising shake flag shakes the camera gently for a
// moment of real time around where it stands, within the drag bounds.
class Camerashake : public eng::Behaviour {
 public:
  static constexpr float kShakeSeconds = 0.5f;

  bool shake = false;
  eng::Vec3 initial;
  float amplitude{};  // set in the scene: the largest offset, in world units

  void Start() override;
  void Update() override;
  bool Invoke(std::string_view operation) override;

  void Setbool(bool value) { shake = value; }
  bool shaking() const { return shaking_; }

 private:
  eng::Sequence Shaking();
  bool was_shaking_flag_ = false;
  bool shaking_ = false;
};

// The shake flag of the scene's battle camera; nothing without one.
void SetCameraShake(eng::World& world, bool value);

}  // namespace sl
