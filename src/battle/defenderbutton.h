#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// A unit button: selects its kind for the deployment column and lights its own line.
class Defenderbutton : public eng::Behaviour {
 public:
  eng::ObjectHandle defenderToken;  // set in the scene
  eng::ObjectHandle electricLine;  // set in the scene
  std::vector<eng::ObjectHandle> otherElectricLine;  // set in the scene

  bool HandlesTap() const override { return true; }
  void OnTap() override;

  void SetDefender();
  void ActiveElectricLines();
  void DeactiveElectricLines();
};

}  // namespace sl
