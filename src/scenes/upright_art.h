#pragma once
#include "platform/core/component.h"

namespace sl {

// Keeps a flier's picture right side up: facing left, it is mirrored top to bottom
// instead of flying on its back.
class UprightArt : public eng::Behaviour {
 public:
  void Update() override;
};

}  // namespace sl
