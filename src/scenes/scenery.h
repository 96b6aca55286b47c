#pragma once
#include "platform/core/world.h"

namespace sl {

// The living background of a battle: the lake with its two fleets, flocks of
// birds, a hawk gliding its routes and the drifting clouds (on `camera`, which
// they follow). None of it touches the battle.
void AddBattleScenery(eng::World& w, eng::GameObject& camera);
// The menu's world behind its screen: sky, hills, the lake and fleets, the field,
// the two towers, birds, the hawk and the clouds.
void AddMenuScenery(eng::World& w, eng::GameObject& camera);

}  // namespace sl
