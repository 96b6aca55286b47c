#pragma once
#include <vector>

#include "economy/upgrade_levels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The upgrade window's stats: the selected kind's two stats with the gain of the
// next level, and the table of every kind at its own level.
class Changetext : public eng::Behaviour, public UpgradeLevels {
 public:
  eng::ObjectHandle animator;             // set in the scene
  std::vector<eng::ObjectHandle> icones;  // 0 unit, 1 avatar, 2 dragon
  std::vector<eng::ObjectHandle> txts;    // 6 labels of the selected kind
  std::vector<eng::ObjectHandle> texts;   // 10 labels of the table
  int actifElement = 0;

  void Start() override;
  void Update() override;
};

}  // namespace sl
