#include "scenes/scene_registry.h"

#include "platform/core/world.h"

namespace sl {

void RegisterScenes(eng::World& world) {
  (void)world;
}

}  // namespace sl
