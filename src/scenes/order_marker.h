#pragma once
#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Marks the order button of the standing order, so the player sees which holds.
class OrderMarker : public eng::Behaviour {
 public:
  eng::ObjectHandle manager;                 // the object with the order flags
  std::array<eng::ObjectHandle, 3> buttons;  // attack, defend, organised attack
  std::array<eng::ObjectHandle, 3> marks;    // the bar under each

  void Update() override;
};

}  // namespace sl
