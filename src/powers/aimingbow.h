#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The aiming arrow in the hero's hand: it points at the aim target.
class Aimingbow : public eng::Behaviour {
 public:
  eng::ObjectHandle aimer;  // found at start: the object tagged "aimer"

  void Start() override;
  void Update() override;
  void ChangeAimingRotation();
};

}  // namespace sl
