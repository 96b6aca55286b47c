/*
 * Joins the battle code to the economy and the campaign by handing it their functions, so that it
 * needs no includes of theirs.
 */
#include "scenes/battle_links_wiring.h"

#include "campaign/transition_state.h"
#include "economy/clesan_map.h"
#include "economy/reward_grants.h"
#include "platform/core/world.h"

namespace sl {

namespace {

// Gives a null handle when the world has no campaign map.
eng::ObjectHandle FindMapController(const eng::World& world) {
  const auto* map = world.find_first<ClesanMap>();
  return map ? map->object().handle() : eng::ObjectHandle{};
}

}  // namespace

BattleLinks GameBattleLinks() {
  return {.grantGems = GrantGems, .grantCoins = GrantCoins, .grantEnergy = GrantEnergy, .findMap = FindMapController};
}

bool CoverRunning(const eng::World& world) { return TransitionRunning(world); }

}  // namespace sl
