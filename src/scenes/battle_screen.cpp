/*
 * Assembles the battle's HUD canvas and panels and gathers their handles into one BattleScreen.
 * Buttons and bars are wired to the handles in BattleObjects. Later steps read handles that
 * earlier ones stored in the screen.
 */
#include "scenes/battle_screen.h"

#include "base/refusal_shake.h"
#include "battle/fight_optimisation.h"
#include "battle/health_bar.h"
#include "scenes/first_battle_hints_panel.h"
#include "scenes/level_table.h"
#include "scenes/ui_build.h"

namespace sl {

BattleScreen BuildBattleScreen(eng::World& w, const LevelRow& row, const BattleObjects& objects) {
  // Built in this order on purpose: behaviours step in creation order.
  BattleScreen screen;
  eng::GameObject& hud = ui::Canvas(w, "HUD", 0);
  screen.hud = hud.handle();
  screen.starsLabel = BuildStarsBox(hud, row);
  screen.fighterLabel = BuildFighterCounter(hud, row);
  hud.add<FightOptimisation>().txt = screen.fighterLabel;
  // If the label's handle finds no object, the shake is skipped.
  if (eng::GameObject* counter = w.get(screen.fighterLabel)) counter->add<RefusalShake>();
  screen.towerBars = BuildTowerBars(hud);
  BuildBattleClock(hud);
  BuildControlButtons(hud, objects.manager, objects.camera);
  screen.units = BuildUnitButtons(hud, {objects.swordToken, objects.bowToken, objects.shieldToken});
  screen.gauge = BuildDeploymentGauge(hud);
  screen.orders = BuildOrderBar(hud, objects.manager);
  if (row.levelIndex == 1) BuildFirstBattleHints(hud);

  screen.pause = BuildPausePanel(w, objects.manager);
  screen.win = BuildWinPanel(w, row, objects.manager);
  screen.loss = BuildLossPanel(w);
  screen.shops = BuildBattleOfferPanels(w, objects.manager, hud);

  // Needs the tower bars built above. Each bar goes with its own side's tower, scrll with tower
  // and bscrll with btower; crossing them would tie a bar to the wrong side.
  auto& bars = hud.add<HealthBar>();
  bars.scrll = screen.towerBars.player;
  bars.bscrll = screen.towerBars.enemy;
  bars.tower = objects.playerTower;
  bars.btower = objects.enemyTower;
  return screen;
}

}  // namespace sl
