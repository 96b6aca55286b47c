#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sl {

// Everything a battle scene takes from level design, one row per level.
struct LevelRow {
  int levelIndex = 1;
  // Towers: starting health before the "mode" divisor.
  float playerTowerHealth = 1000;
  float enemyTowerHealth = 1000;
  // The player's and the enemy's incomes.
  float resourceSpeed = 1;
  float enemyResourceSpeed = 1;  // base factor of the enemy income (its `resourceSpeed`)
  float difficultyBase = 0;
  int efficiency = 3;  // seconds between the enemy deciding to spawn and the spawn
  int maxFighter = 12;
  int xp = 1;                   // upgrade points of the first win
  std::string rewardText = "100";  // coins shown on the win panel
  // Timed tower health change: per second, while the battle time is under objectifTime.
  float objectifTime = 0;
  float howMuchToAddG = 0, howMuchToAddB = 0;
  float addHealthThresholdG = 0, addHealthThresholdB = 0;
  // Reinforcements once the enemy tower is weakened.
  float healthToSpawnOn = 0;  // 0: none
  int reinforcements = 0;     // enemy swordsmen of the reinforcement
  // Camera.
  float cameraMinX = -9.5f, cameraMaxX = 8;
  eng::Vec3 zoomInCoord{-9.5f, -3.9f, -10};  // shows the deployment column
  eng::Vec3 zoomOutCoord{0, -1.2f, -10};
  // The enemy commander: seconds between decisions, the player-tower health at which
  // it always attacks, the army size that makes it attack, the weight of one
  // bowman, swordsman and shield-man, and its caution.
  float howFast = 5;
  int finihshHealth = 200;
  int maxAggregation = 5;
  float b = 1.2f, s = 1, sh = 1.5f;
  float howWise = 2;
  int background = 0;  // scenery variant, 0 to 2
};

// Every battle's win earns at least this medal when no difficulty matches.
inline constexpr const char* kSceneMedal = "bronze";

// The row of level n (1 to 13); rows beyond the table clamp to the nearest.
const LevelRow& LevelRowFor(int level);
int LevelCount();
// The last level of the campaign: its win panel only leaves.
inline bool IsLastLevel(const LevelRow& row) { return row.levelIndex >= LevelCount(); }

}  // namespace sl
