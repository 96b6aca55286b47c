/*
 * Asks both towers in turn; one that is not found counts as undecided, so a world without towers
 * gives false.
 */
#include "battle/battle_decided.h"

#include "battle/destroytower.h"
#include "battle/gtower.h"
#include "platform/core/world.h"

namespace sl {

bool BattleDecided(const eng::World& world) {
  const auto* player = world.find_first<Gtower>();
  const auto* enemy = world.find_first<Destroytower>();
  return (player && player->Decided()) || (enemy && enemy->Decided());
}

}  // namespace sl
