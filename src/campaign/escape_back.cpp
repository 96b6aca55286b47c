#include "campaign/escape_back.h"

#include "campaign/panel_toggle.h"
#include "campaign/transition_state.h"
#include "platform/core/world.h"
#include "platform/services/advert_card.h"

namespace sl {

void EscapeBack::Update() {
  // A cover coming down or lifting, or an advert card, takes the key.
  if (!world().input().key_down(eng::Key::Escape) || TransitionRunning(world()) || eng::AdvertCardShowing(world()))
    return;
  for (auto& [panel, close] : panels)
    if (IsShown(world(), panel)) {
      if (close) close();
      return;
    }
  if (screenBack) screenBack();
}

}  // namespace sl
