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

enum class RewardMark { Gems, Coins, Energy };

// An offer button's mark: its own reward alone, so a mark left by a skipped
// advert of another offer is not what this advert pays.
inline void MarkOnly(mapRewards& rewards, RewardMark mark) {
  rewards.Setgems(mark == RewardMark::Gems);
  rewards.Setcoins(mark == RewardMark::Coins);
  rewards.Setenergy(mark == RewardMark::Energy);
}

}  // namespace sl
