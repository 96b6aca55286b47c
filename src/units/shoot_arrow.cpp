/*
 * Resolves the shot point's handle at launch, so one whose object is gone launches nothing.
 */
#include "units/shoot_arrow.h"

namespace sl {

void LaunchArrow(eng::World& world, const eng::Template& arrow, eng::ObjectHandle shotpoint) {
  eng::GameObject* at = world.get(shotpoint);
  if (!at || !arrow) return;
  world.instantiate(arrow, at->transform().position(), at->transform().rotation());
}

}  // namespace sl
