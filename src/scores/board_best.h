#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// One leaderboard's best total on a label, as "HH : MM : SS", or a dash with none.
class BoardBest : public eng::Behaviour {
 public:
  std::string board;      // the leaderboard's id
  eng::ObjectHandle label;  // set in the scene

  void Update() override;
};

}  // namespace sl
