#pragma once

namespace eng {
class World;
}

namespace sl {

// Registers every scene of the game under its index.
void RegisterScenes(eng::World& world);

}  // namespace sl
