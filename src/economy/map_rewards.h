#pragma once
#include "platform/core/component.h"

namespace sl {

// Which reward the next rewarded advert of the scene gives; an offer button marks
// its reward before it shows the advert, and the grant clears all three.
class mapRewards : public eng::Behaviour {
 public:
  bool gems = false;
  bool coins = false;
  bool energy = false;

  void Setgems(bool on) { gems = on; }
  void Setcoins(bool on) { coins = on; }
  void Setenergy(bool on) { energy = on; }
  bool Getgems() const { return gems; }
  bool Getcoins() const { return coins; }
  bool Getenergy() const { return energy; }
};

}  // namespace sl
