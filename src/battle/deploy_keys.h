#pragma once
#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The deployment column played by keys, on the column's object: Enter (or a
// controller's trigger) deploys the selected kind at the chosen height, which
// starts at the column's middle and moves a step at a time with Up and Down; a
// controller's shoulder buttons pick the previous or next kind. A marker on the
// column shows the height while keys are in use. An open panel takes the keys.
class DeployKeys : public eng::Behaviour {
 public:
  static constexpr int kHeights = 5;
  std::array<eng::ObjectHandle, 3> unitButtons;  // swordsman, bowman, shield-man
  eng::ObjectHandle marker;                      // set in the scene
  int height = kHeights / 2;                     // from the bottom

  void Update() override;
  // The world height of step `h` of the ground band.
  static float HeightAt(int h);

 private:
  void PickKind(int by);
};

}  // namespace sl
