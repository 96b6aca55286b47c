#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "scenes/map_actions.h"

namespace eng {
class GameObject;
}

namespace sl {

class Medals;

// The thirteen level spots on the map, each a tappable button with its anchor for
// the flag, its cover while locked and its number on `screen`. Returns the spots
// (each carries Levelmanager), level 1 first.
std::vector<eng::ObjectHandle> BuildLevelSpots(eng::GameObject& screen, Flagposition& map, Medals& medals);
// Back to the menu, top left, and the campaign's name, top centre.
void BuildMapTopBar(eng::GameObject& screen, const MapActions& actions);
// The unit levels at the foot of the map (LevelsText).
void BuildUnitLevels(eng::GameObject& screen);
// Play, bottom right: the flag's level starts behind the clouds.
void BuildMapPlayButton(eng::GameObject& screen, const MapActions& actions);

}  // namespace sl
