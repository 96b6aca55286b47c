#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The avatar's figure alone, by its stored level.
class AvataSwitch : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> avatars;  // set in the scene
  int currentActifAvatar = 0;

  void Update() override;
};

}  // namespace sl
