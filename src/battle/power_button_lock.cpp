/*
 * Sets the button's interactable flag anew on each Update, from whether the battle is decided.
 */
#include "battle/power_button_lock.h"

#include "battle/battle_decided.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace sl {

void PowerButtonLock::Update() {
  if (auto* button = object().get<eng::Button>()) button->interactable = !BattleDecided(world());
}

}  // namespace sl
