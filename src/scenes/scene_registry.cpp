#include "scenes/scene_registry.h"

#include <string>

#include "platform/core/world.h"
#include "scenes/battle_scene.h"
#include "scenes/level_table.h"

namespace sl {

void RegisterScenes(eng::World& world) {
  for (int level = 1; level <= 13; ++level)
    world.register_scene(level, "level " + std::to_string(level),
                         [level](eng::World& w) { BuildBattleScene(w, LevelRowFor(level)); });
}

}  // namespace sl
