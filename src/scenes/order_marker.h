#pragma once
#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sl {

// Marks the order button of the standing order, so the player sees which holds.
// An order the battle takes up by itself (the organised block meeting the enemy
// turns to attack) pulses its button for a moment, so the change is seen.
class OrderMarker : public eng::Behaviour {
 public:
  eng::ObjectHandle manager;                 // the object with the order flags
  std::array<eng::ObjectHandle, 3> buttons;  // attack, defend, organised attack
  std::array<eng::ObjectHandle, 3> marks;    // the bar under each

  static constexpr float kPulseSeconds = 1.2f;  // real time
  static constexpr float kPulseGrowth = 0.15f;  // at the pulse's widest

  // Called by an order button's tap: the next change of order is the player's.
  void PlayerChose() { playerChose_ = true; }
  bool Pulsing() const { return pulse_ >= 0; }
  void Update() override;

 private:
  int Standing() const;  // 0 attack, 1 defend, 2 organised attack, -1 none
  void Pulse();

  int last_ = -2;  // -2: not read yet
  bool playerChose_ = false;
  int pulsed_ = -1;     // the button pulsing
  float pulse_ = -1;    // seconds into the pulse; below 0: none
  eng::Vec2 restSize_;  // the pulsing button's size at rest
};

}  // namespace sl
