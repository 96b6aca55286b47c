#pragma once
#include <string>

#include "platform/core/component.h"

namespace sl {

// A label that shows a stored whole number (energy, charges of a power) as it is now.
class StoredCount : public eng::Behaviour {
 public:
  std::string key;  // set in the scene

  void Update() override;
};

}  // namespace sl
