/*
 * Sets the button's dimming afresh on each update from the shown stars and the army's size.
 */
#include "battle/unit_button_readiness.h"

#include "battle/defender_spawner.h"
#include "battle/stars_display.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace sl {

void UnitButtonReadiness::Update() {
  auto* button = object().get<eng::Button>();
  if (!button) return;
  const auto* stars = world().find_first<StarsDisplay>();
  const auto* column = world().find_first<DefenderSpawner>();
  bool paid = stars && stars->GetStar() >= cost;
  // A missing army column counts as room, whereas a missing star display counts as unpaid.
  bool room = !column || column->currentNumberOfFighters < column->maxFighter;
  button->dimmed = !(paid && room);
}

}  // namespace sl
