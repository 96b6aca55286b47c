/*
 * Polls the panel each frame and switches the page off once the panel is inactive in the
 * hierarchy.
 */
#include "battle/closes_with_panel.h"

#include "platform/core/world.h"

namespace sl {

void ClosesWithPanel::Update() {
  eng::GameObject* p = world().get(panel);
  eng::GameObject* g = world().get(page);
  if (p && g && !p->active_in_hierarchy() && g->active_self()) g->SetActive(false);
}

}  // namespace sl
