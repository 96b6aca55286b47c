#pragma once
#include "platform/core/component.h"

namespace sl {

// The player bowman's shot point: every frame it turns ahead of the unit's facing.
class Gshootpoint : public eng::Behaviour {
 public:
  float parentX = 0;
  float rotation = 0;

  void Update() override;
};

}  // namespace sl
