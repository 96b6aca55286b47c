#pragma once
#include "battle/battle_links.h"

namespace sl {

// The game's links for a match manager: the economy's advert grants and the
// campaign map's controller.
BattleLinks GameBattleLinks();

// The back key's check that a scene cover is playing.
bool CoverRunning(const eng::World& world);

}  // namespace sl
