/*
 * Looks the panel handle up on each call, so a panel that is gone is skipped when set and reads as
 * not shown.
 */
#include "campaign/panel_toggle.h"

#include "platform/core/world.h"

namespace sl {

void SetShown(eng::World& world, eng::ObjectHandle panel, bool shown) {
  if (eng::GameObject* o = world.get(panel)) o->SetActive(shown);
}

bool IsShown(const eng::World& world, eng::ObjectHandle panel) {
  eng::GameObject* o = world.get(panel);
  return o && o->alive();
}

}  // namespace sl
