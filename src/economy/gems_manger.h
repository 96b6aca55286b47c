#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The gem balance.
class GemsManger : public eng::Behaviour {
 public:
  eng::ObjectHandle txt;  // the label of its own object

  void Awake() override;
  void Update() override;
};

}  // namespace sl
