#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The stock of battle items, one label each: sword, bow, shield and mixed
// legions, double time, arrow rain, double resources.
class Texts : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> texts;  // set in the scene

  void Update() override;
};

}  // namespace sl
