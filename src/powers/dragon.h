#pragma once
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace eng {
class Animator;
}

namespace sl {

// The dragon's flight: its route, flown `loopsAllowed` times, then it leaves.
class Dragon : public eng::Behaviour {
 public:
  // The slowest a dragon flies: one that stopped would never leave, and with one
  // dragon at a time the power would be locked for the battle.
  static constexpr float kMinSpeed = 0.5f;
  static constexpr float kTurnDegrees = 3;

  int loopsAllowed{};  // set in the template
  int currentLoops = 0;
  std::vector<eng::ObjectHandle> waypoints;  // set in the template, in flying order
  int waypointIndex = 0;
  float moveSpeed = 2;
  eng::Animator* animator = nullptr;
  float maxV = 115;
  float minV = 40;
  float rotation = 0;

  void Start() override;
  void Update() override;
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {eng::Op<&Dragon::ActivateFireSound>("ActivateFireSound")};
    return table;
  }

  void Move();
  void Rotate();
  void ChangeAnimationState();
  void Vertical();
  void Horizentale();
  void Fly();
  void ActivateFireSound();

 private:
  void SetFlags(bool horizental, bool vertical);
  void ClampSpeed();
};

}  // namespace sl
