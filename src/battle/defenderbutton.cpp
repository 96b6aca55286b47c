/*
 * A tap replaces the spawner's selection with this button's token, lights its own line, then
 * darkens the listed others; with no spawner in the scene, only the lines change.
 */
#include "battle/defenderbutton.h"

#include "base/hud_text.h"
#include "battle/defender_spawner.h"
#include "platform/core/world.h"

namespace sl {

void Defenderbutton::OnTap() {
  SetDefender();
  ActiveElectricLines();
  DeactiveElectricLines();
}

void Defenderbutton::SetDefender() {
  if (auto* spawner = world().find_first<DefenderSpawner>()) spawner->SetDefender(defenderToken);
}

void Defenderbutton::ActiveElectricLines() { ShowHighlight(world(), electricLine, true); }

void Defenderbutton::DeactiveElectricLines() {
  for (eng::ObjectHandle line : otherElectricLine) ShowHighlight(world(), line, false);
}

}  // namespace sl
