#pragma once

namespace eng {
class World;
}

namespace sl {

// Scenes 14 (shop) and 15 (upgrade window) until they are built: a screen that
// says what will be here, with the way back to the map.
void BuildShopPlaceholder(eng::World& world);
void BuildUpgradesPlaceholder(eng::World& world);

}  // namespace sl
