#include "campaign/swipe_menu.h"

#include "campaign/panel_toggle.h"
#include "platform/core/world.h"

namespace sl {

void SwipeMenu::CloseCanvas() { SetShown(world(), Canvas, false); }

void SwipeMenu::HideCanvas() {
  // A canvas cannot be switched off on its own: what it draws goes instead.
  if (eng::GameObject* c = world().get(Canvas))
    for (eng::GameObject* child : c->children()) child->SetActive(false);
  world().set_time_scale(1);
}

}  // namespace sl
