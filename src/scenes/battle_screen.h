#pragma once
#include "platform/core/handle.h"
#include "scenes/battle_end_panels.h"
#include "scenes/battle_hud.h"
#include "scenes/offer_panels_ui.h"
#include "scenes/order_bar.h"
#include "scenes/pause_panel.h"
#include "scenes/unit_buttons.h"

namespace eng {
class World;
}

namespace sl {

struct LevelRow;

// What the screen's buttons and bars act on; built before the screen.
struct BattleObjects {
  eng::ObjectHandle manager;   // ScroptsManager, Attackordefend
  eng::ObjectHandle spawner;   // DefenderSpawner on the deployment column
  eng::ObjectHandle camera;
  eng::ObjectHandle swordToken, bowToken, shieldToken;
  eng::ObjectHandle playerTower, enemyTower;
};

// The battle's screen, panel by panel. A new panel gets its own builder and a
// field here, and one call in BuildBattleScreen.
struct BattleScreen {
  eng::ObjectHandle hud;           // the HUD canvas (HealthBar, FightOptimisation, OrderMarker)
  eng::ObjectHandle starsLabel;    // carries StarsDisplay
  eng::ObjectHandle fighterLabel;  // the fighter counter
  TowerBars towerBars;
  eng::ObjectHandle gauge;         // slider carrying Timer
  UnitButtons units;
  OrderBar orders;
  PausePanel pause;
  WinPanel win;
  LossPanel loss;
  OfferPanels shops;  // coins, energy and gems
};

// The HUD and the panels of a battle: stars, counter, tower bars, clock, pause,
// boosts and zoom, unit buttons, gauge, orders; pause, win, loss and the shops.
BattleScreen BuildBattleScreen(eng::World& world, const LevelRow& row, const BattleObjects& objects);

}  // namespace sl
