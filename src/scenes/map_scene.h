#pragma once

namespace eng {
class World;
}

namespace sl {

// Scene 16, the campaign map of the current game mode: the 13 level spots on
// the road, their medals, the flag, the unit levels, play, the way back to the
// menu, and the settings panel with the erase of the campaign.
void BuildMapScene(eng::World& world);

}  // namespace sl
