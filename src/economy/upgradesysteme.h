#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The upgrade window's selection of a unit kind and the purchase of its next level.
class Upgradesysteme : public eng::Behaviour {
 public:
  std::string button;         // set in the scene: the click clip
  eng::ObjectHandle txt;      // set in the scene: the price label
  int price = 0;              // read back from `txt`
  int upgradableElement = 0;  // selector 0 to 4
  std::string elementToUpgrade;

  void Update() override;

  void SwitchElement(int upgradableElement);
  int GetUpgradbleElement() const { return upgradableElement; }
  // Pays one point and the table price of the selected kind's level, then raises
  // it; a click in the frame of a new selection pays that kind's own price.
  void Upgrade();
  void OpenCoinsIfNotEnough();
  void PlayButtonSound();
};

}  // namespace sl
