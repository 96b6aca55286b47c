/*
 * Keeps the battle settings of the campaign in one constant table and hands them out by level
 * number. The table is built on first use and then shared by both public functions, which only
 * read it. A row is found by its position and not by its levelIndex, so the two must agree.
 * IsLastLevel in the header compares a row's levelIndex with LevelCount, so the end of the
 * campaign rests on that agreement too.
 */
#include "scenes/level_table.h"

#include <algorithm>
#include <vector>

namespace sl {

namespace {

// One row a level, rising from level 1 to 13: a stronger and faster-earning enemy,
// more tower to bring down, enemy tower repairs and reinforcements from the middle
// levels on, a bolder commander; a few more fighters, points and coins for the
// player. The player's tower and income, the camera and the commander's unit
// weights keep LevelRow's defaults.
const std::vector<LevelRow>& Table() {
  // Built once, on the first call, and kept until the program ends. Designated initializers must
  // follow the order in which LevelRow declares its fields, and a field left out takes its
  // default: levels 1 to 3 have healthToSpawnOn 0 and so no reinforcements. The enemy tower gains
  // 250 health and the enemy income 0.04 a level. From level 5 on, addHealthThresholdB and
  // healthToSpawnOn sit near 70% and 35% of enemyTowerHealth (level 13: 4200 and 2100 of 6000), so
  // a change to one calls for a look at the others.
  static const std::vector<LevelRow> table = {
    {.levelIndex = 1, .enemyTowerHealth = 3000, .enemyResourceSpeed = 0.50f, .difficultyBase = 0.0f,
     .efficiency = 3, .maxFighter = 10, .xp = 1, .rewardText = "100",
     .howFast = 6, .finihshHealth = 150, .maxAggregation = 6, .howWise = 3.0f, .background = 0},
    {.levelIndex = 2, .enemyTowerHealth = 3250, .enemyResourceSpeed = 0.54f, .difficultyBase = 0.0f,
     .efficiency = 3, .maxFighter = 10, .xp = 1, .rewardText = "120",
     .howFast = 6, .finihshHealth = 150, .maxAggregation = 6, .howWise = 2.5f, .background = 0},
    {.levelIndex = 3, .enemyTowerHealth = 3500, .enemyResourceSpeed = 0.58f, .difficultyBase = 0.1f,
     .efficiency = 3, .maxFighter = 11, .xp = 1, .rewardText = "140",
     .howFast = 5, .finihshHealth = 200, .maxAggregation = 6, .howWise = 2.5f, .background = 1},
    {.levelIndex = 4, .enemyTowerHealth = 3750, .enemyResourceSpeed = 0.62f, .difficultyBase = 0.1f,
     .efficiency = 3, .maxFighter = 11, .xp = 2, .rewardText = "160",
     .healthToSpawnOn = 1300, .reinforcements = 2,
     .howFast = 5, .finihshHealth = 200, .maxAggregation = 5, .howWise = 2.0f, .background = 1},
    {.levelIndex = 5, .enemyTowerHealth = 4000, .enemyResourceSpeed = 0.66f, .difficultyBase = 0.2f,
     .efficiency = 2, .maxFighter = 12, .xp = 2, .rewardText = "180",
     .objectifTime = 90, .howMuchToAddB = -1.5f, .addHealthThresholdB = 2800,
     .healthToSpawnOn = 1400, .reinforcements = 3,
     .howFast = 5, .finihshHealth = 250, .maxAggregation = 5, .howWise = 2.0f, .background = 2},
    {.levelIndex = 6, .enemyTowerHealth = 4250, .enemyResourceSpeed = 0.70f, .difficultyBase = 0.2f,
     .efficiency = 2, .maxFighter = 12, .xp = 2, .rewardText = "200",
     .objectifTime = 100, .howMuchToAddB = -2.0f, .addHealthThresholdB = 2950,
     .healthToSpawnOn = 1450, .reinforcements = 3,
     .howFast = 4, .finihshHealth = 250, .maxAggregation = 5, .howWise = 1.5f, .background = 2},
    {.levelIndex = 7, .enemyTowerHealth = 4500, .enemyResourceSpeed = 0.74f, .difficultyBase = 0.3f,
     .efficiency = 2, .maxFighter = 13, .xp = 2, .rewardText = "220",
     .objectifTime = 110, .howMuchToAddB = -2.0f, .addHealthThresholdB = 3150,
     .healthToSpawnOn = 1550, .reinforcements = 4,
     .howFast = 4, .finihshHealth = 300, .maxAggregation = 4, .howWise = 1.5f, .background = 0},
    {.levelIndex = 8, .enemyTowerHealth = 4750, .enemyResourceSpeed = 0.78f, .difficultyBase = 0.3f,
     .efficiency = 2, .maxFighter = 13, .xp = 3, .rewardText = "250",
     .objectifTime = 120, .howMuchToAddB = -2.5f, .addHealthThresholdB = 3300,
     .healthToSpawnOn = 1650, .reinforcements = 4,
     .howFast = 4, .finihshHealth = 300, .maxAggregation = 4, .howWise = 1.0f, .background = 1},
    {.levelIndex = 9, .enemyTowerHealth = 5000, .enemyResourceSpeed = 0.82f, .difficultyBase = 0.4f,
     .efficiency = 2, .maxFighter = 14, .xp = 3, .rewardText = "280",
     .objectifTime = 130, .howMuchToAddB = -2.5f, .addHealthThresholdB = 3500,
     .healthToSpawnOn = 1750, .reinforcements = 5,
     .howFast = 3, .finihshHealth = 350, .maxAggregation = 4, .howWise = 1.0f, .background = 2},
    {.levelIndex = 10, .enemyTowerHealth = 5250, .enemyResourceSpeed = 0.86f, .difficultyBase = 0.4f,
     .efficiency = 1, .maxFighter = 14, .xp = 3, .rewardText = "310",
     .objectifTime = 140, .howMuchToAddB = -3.0f, .addHealthThresholdB = 3650,
     .healthToSpawnOn = 1800, .reinforcements = 5,
     .howFast = 3, .finihshHealth = 350, .maxAggregation = 3, .howWise = 1.0f, .background = 0},
    {.levelIndex = 11, .enemyTowerHealth = 5500, .enemyResourceSpeed = 0.90f, .difficultyBase = 0.5f,
     .efficiency = 1, .maxFighter = 15, .xp = 3, .rewardText = "340",
     .objectifTime = 150, .howMuchToAddB = -3.0f, .addHealthThresholdB = 3800,
     .healthToSpawnOn = 1900, .reinforcements = 6,
     .howFast = 3, .finihshHealth = 400, .maxAggregation = 3, .howWise = 0.5f, .background = 1},
    {.levelIndex = 12, .enemyTowerHealth = 5750, .enemyResourceSpeed = 0.94f, .difficultyBase = 0.5f,
     .efficiency = 1, .maxFighter = 15, .xp = 4, .rewardText = "370",
     .objectifTime = 160, .howMuchToAddB = -3.5f, .addHealthThresholdB = 4000,
     .healthToSpawnOn = 2000, .reinforcements = 6,
     .howFast = 2.5f, .finihshHealth = 400, .maxAggregation = 3, .howWise = 0.5f, .background = 2},
    {.levelIndex = 13, .enemyTowerHealth = 6000, .enemyResourceSpeed = 0.98f, .difficultyBase = 0.6f,
     .efficiency = 1, .maxFighter = 16, .xp = 5, .rewardText = "500",
     .objectifTime = 180, .howMuchToAddB = -4.0f, .addHealthThresholdB = 4200,
     .healthToSpawnOn = 2100, .reinforcements = 8,
     .howFast = 2, .finihshHealth = 450, .maxAggregation = 3, .howWise = 0.0f, .background = 0},
  };
  return table;
}

}  // namespace

// Gives a reference into the static table, so it stays valid for the rest of the run. There is no
// failure result: the levelIndex of the row tells whether the number asked for was clamped.
const LevelRow& LevelRowFor(int level) {
  // Bound by reference: a plain auto would copy the vector, and the row returned below would
  // dangle.
  const auto& t = Table();
  // Clamping comes before the step to a zero-based index: level 0 becomes 1 and index 0, level 7
  // gives index 6, level 20 becomes 13 and index 12. The table must not be empty, since std::clamp
  // needs a low bound no greater than the high one.
  int i = std::clamp(level, 1, int(t.size())) - 1;
  return t[size_t(i)];
}

// Counted from the table, so a new row moves the last level by itself; the map keeps its own 13
// positions in kSpots and needs one more to match.
int LevelCount() { return int(Table().size()); }

}  // namespace sl
