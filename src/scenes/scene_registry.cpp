/*
 * Pairs each scene index with a name and a builder function in the world's register. The level
 * scenes share one builder and differ only in their row of the level table.
 */
#include "scenes/scene_registry.h"

#include <string>

#include "base/scene_index.h"
#include "platform/core/world.h"
#include "scenes/battle_scene.h"
#include "scenes/level_table.h"
#include "scenes/map_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/upgrade_scene.h"

namespace sl {

void RegisterScenes(eng::World& world) {
  world.register_scene(kMenuScene, "main menu", BuildMenuScene);
  // Both end indices are included. The lambda copies `level`, so a builder that outlives the loop
  // still knows its number; the row is looked up when it runs, not here.
  for (int level = kFirstLevelScene; level <= kLastLevelScene; ++level)
    world.register_scene(level, "level " + std::to_string(level),
                         [level](eng::World& w) { BuildBattleScene(w, LevelRowFor(level)); });
  world.register_scene(kShopScene, "shop", BuildShopScene);
  world.register_scene(kUpgradeScene, "upgrade window", BuildUpgradeScene);
  world.register_scene(kMapScene, "campaign map", BuildMapScene);
}

}  // namespace sl
