#pragma once
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace eng {
class Animator;
}

namespace sl {

// A player defensive archer on its tower: never moves; it draws while its radar's
// target stands within range and looses an arrow when the attack clip says so.
class Gdefensivebow : public eng::Behaviour {
 public:
  eng::Template arrow;          // set in the scene
  eng::ObjectHandle shotpoint;  // set in the scene
  eng::Animator* animator = nullptr;
  float distance = 6;

  void Start() override;
  void Update() override;
  bool Invoke(std::string_view operation) override;
  void ShootArrow();
};

}  // namespace sl
