#pragma once
#include "platform/core/component.h"

namespace eng {
class RigidBody;
}

namespace sl {

// An arrow of the arrow rain: falls along its own x axis, growing as it nears the
// viewer, sticks at a random height and goes 0.5 s later; the first thing it
// touches that carries the enemy's health (a fighter's body, the tower's wall)
// takes its damage and it is gone.
class RainArrow : public eng::Behaviour {
 public:
  static constexpr float kStopLow = -6.05f;
  static constexpr float kStopHigh = -3.3f;
  static constexpr float kStuckSeconds = 0.5f;

  float arrowSpeed{};  // set in the template
  float dammage{};     // set in the template
  eng::RigidBody* rb = nullptr;
  float scaleX = 0.035f;
  float scaleY = 0.09f;
  float stopY = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::GameObject& other) override;

  float ChangeScalOnPosition() const;
  void Freeze();
  eng::Sequence Dest();

  bool stuck() const { return stuck_; }

 private:
  bool stuck_ = false;
  bool hit_ = false;
};

}  // namespace sl
