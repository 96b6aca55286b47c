#include "scenes/scene_registry.h"

#include <string>

#include "platform/core/world.h"
#include "scenes/battle_scene.h"
#include "scenes/level_table.h"
#include "scenes/map_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/upgrade_scene.h"

namespace sl {

void RegisterScenes(eng::World& world) {
  world.register_scene(0, "main menu", BuildMenuScene);
  for (int level = 1; level <= 13; ++level)
    world.register_scene(level, "level " + std::to_string(level),
                         [level](eng::World& w) { BuildBattleScene(w, LevelRowFor(level)); });
  world.register_scene(14, "shop", BuildShopScene);
  world.register_scene(15, "upgrade window", BuildUpgradeScene);
  world.register_scene(16, "campaign map", BuildMapScene);
}

}  // namespace sl
