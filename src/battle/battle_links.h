#pragma once
#include <cstdint>

#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

class PrefsStore;

// What the match manager needs from the folders above the battle, wired in by the
// scene: the advert rewards are the economy's rules, the map controller is the
// campaign map's. A link left unset grants nothing and finds no map.
struct BattleLinks {
  void (*grantGems)(PrefsStore&) = nullptr;
  void (*grantCoins)(PrefsStore&) = nullptr;
  // With `raiseCap` the cap rises instead of the energy.
  void (*grantEnergy)(PrefsStore&, bool raiseCap, std::int32_t currentEnergy, std::int32_t cap) = nullptr;
  // The object carrying the scene's map controller, or none.
  eng::ObjectHandle (*findMap)(const eng::World&) = nullptr;

  eng::ObjectHandle FindMap(const eng::World& world) const {
    return findMap ? findMap(world) : eng::ObjectHandle{};
  }
};

}  // namespace sl
