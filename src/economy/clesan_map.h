#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The campaign map's controller; here, its share of the advert rewards.
class ClesanMap : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> am;  // the objects carrying the scene's advert controllers
  bool inMap{};  // set in the scene: the energy reward raises the cap instead
  int currentEnergy = 0;
  int maxEnergy = 0;  // as stored

  void Update() override;
  bool Invoke(std::string_view operation) override;

  void RewardedGems();
  void RewardedCoins();
  void RewardedEnergy();

 private:
  void ReadEnergy();
};

}  // namespace sl
