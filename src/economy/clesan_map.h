#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The offer panels of a menu scene (map, shop, upgrade window) and the advert
// rewards granted there. Never in a battle: a battle that finds one records no win.
class ClesanMap : public eng::Behaviour {
 public:
  eng::ObjectHandle Coins, energy, Gems;  // set in the scene: the three offer panels
  std::vector<eng::ObjectHandle> am;  // the objects carrying the scene's advert controllers
  bool inMap{};  // set in the scene: the energy reward raises the cap instead
  int currentEnergy = 0;
  int maxEnergy = 0;  // as stored

  void Update() override;

  void RewardedGems();
  void RewardedCoins();
  void RewardedEnergy();

  void OpenCoins();
  void OpenEnergy();
  void OpenGems();
  void CloseCoins();
  void CloseEnergy();
  void CloseGems();

 private:
  void ReadEnergy();
};

}  // namespace sl
