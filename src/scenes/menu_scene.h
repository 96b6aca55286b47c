#pragma once

namespace eng {
class World;
}

namespace sl {

// Scene 0, the main menu: title, play with the choice of game mode and
// difficulty, options with the erase of progress, credits, quit; on the very
// first start also the full reset and the story of the siege.
void BuildMenuScene(eng::World& world);

}  // namespace sl
