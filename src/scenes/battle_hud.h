#pragma once
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

struct LevelRow;

// What the battle's behaviours need from its screen.
struct BattleScreen {
  eng::ObjectHandle starsLabel;     // carries StarsDisplay
  eng::ObjectHandle fighterLabel;   // the fighter counter
  eng::ObjectHandle gauge;          // slider carrying Timer
  eng::ObjectHandle playerBar, enemyBar;
  eng::ObjectHandle swordLine, bowLine, shieldLine;
  eng::ObjectHandle pausePanel, winPanel, lossPanel;
  eng::ObjectHandle rewardLabel;
  eng::ObjectHandle coinsShop, energyShop, gemsShop;
};

struct BattleObjects {
  eng::ObjectHandle manager;   // ScroptsManager, Attackordefend
  eng::ObjectHandle spawner;   // DefenderSpawner on the deployment column
  eng::ObjectHandle camera;
  eng::ObjectHandle swordToken, bowToken, shieldToken;
};

// The HUD and the panels of a battle: unit buttons, stars, counter, gauge, orders,
// pause, boosts, zoom and tower bars; pause, win, loss and the three shop panels.
BattleScreen BuildBattleScreen(eng::World& world, const LevelRow& row, const BattleObjects& objects);

}  // namespace sl
