#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The energy cap (24 while none is stored).
class MaxEnergy : public eng::Behaviour {
 public:
  eng::ObjectHandle txt;  // the label of its own object
  int maxEnergy = 0;
  void Awake() override;
  void Update() override;
};

}  // namespace sl
