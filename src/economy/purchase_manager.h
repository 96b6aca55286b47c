#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace sl {

// The gem-priced battle items.
class PurchaseManager : public eng::Behaviour {
 public:
  void BuyBowLegInGame();     // 50 gems
  void BuyShieldLegInGame();  // 55 gems
  void BuyArrowRainInGame();  // 65 gems
  // Marks 15 gems as the reward of the next rewarded advert.
  void ChangeBool();

 private:
  void Buy(std::string_view item, int gems);
};

}  // namespace sl
