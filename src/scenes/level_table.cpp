#include "scenes/level_table.h"

#include <algorithm>

namespace sl {

namespace {

// One line a level, rising from level 1 to 13: a stronger and faster-earning enemy,
// more tower to bring down, repairs and reinforcements from the middle levels on,
// a bolder commander; a few more fighters, points and coins for the player.
struct Line {
  float enemyTower, enemyIncome, difficultyBase;
  int efficiency, maxFighter, xp;
  const char* reward;
  float repairTime, repairPerSecond, repairBelow;  // enemy tower repairs (0: none)
  float reinforceBelow;
  int reinforcements;
  float howFast;
  int finihshHealth, maxAggregation;
  float howWise;
  int background;
};

constexpr Line kLines[] = {
    // tower income base eff max xp reward | repairs | reinforce | commander | bg
    {3000, 0.50f, 0.0f, 3, 10, 1, "100", 0, 0, 0, 0, 0, 6, 150, 6, 3.0f, 0},
    {3250, 0.54f, 0.0f, 3, 10, 1, "120", 0, 0, 0, 0, 0, 6, 150, 6, 2.5f, 0},
    {3500, 0.58f, 0.1f, 3, 11, 1, "140", 0, 0, 0, 0, 0, 5, 200, 6, 2.5f, 1},
    {3750, 0.62f, 0.1f, 3, 11, 2, "160", 0, 0, 0, 1300, 2, 5, 200, 5, 2.0f, 1},
    {4000, 0.66f, 0.2f, 2, 12, 2, "180", 90, -1.5f, 2800, 1400, 3, 5, 250, 5, 2.0f, 2},
    {4250, 0.70f, 0.2f, 2, 12, 2, "200", 100, -2.0f, 2950, 1450, 3, 4, 250, 5, 1.5f, 2},
    {4500, 0.74f, 0.3f, 2, 13, 2, "220", 110, -2.0f, 3150, 1550, 4, 4, 300, 4, 1.5f, 0},
    {4750, 0.78f, 0.3f, 2, 13, 3, "250", 120, -2.5f, 3300, 1650, 4, 4, 300, 4, 1.0f, 1},
    {5000, 0.82f, 0.4f, 2, 14, 3, "280", 130, -2.5f, 3500, 1750, 5, 3, 350, 4, 1.0f, 2},
    {5250, 0.86f, 0.4f, 1, 14, 3, "310", 140, -3.0f, 3650, 1800, 5, 3, 350, 3, 1.0f, 0},
    {5500, 0.90f, 0.5f, 1, 15, 3, "340", 150, -3.0f, 3800, 1900, 6, 3, 400, 3, 0.5f, 1},
    {5750, 0.94f, 0.5f, 1, 15, 4, "370", 160, -3.5f, 4000, 2000, 6, 2.5f, 400, 3, 0.5f, 2},
    {6000, 0.98f, 0.6f, 1, 16, 5, "500", 180, -4.0f, 4200, 2100, 8, 2, 450, 3, 0.0f, 0},
};

std::vector<LevelRow> BuildTable() {
  std::vector<LevelRow> rows;
  int level = 1;
  for (const Line& l : kLines) {
    LevelRow r;
    r.levelIndex = level++;
    r.playerTowerHealth = 1000;
    r.enemyTowerHealth = l.enemyTower;
    r.resourceSpeed = 1;
    r.enemyResourceSpeed = l.enemyIncome;
    r.difficultyBase = l.difficultyBase;
    r.efficiency = l.efficiency;
    r.maxFighter = l.maxFighter;
    r.xp = l.xp;
    r.rewardText = l.reward;
    r.objectifTime = l.repairTime;
    r.howMuchToAddG = 0;
    r.howMuchToAddB = l.repairPerSecond;
    r.addHealthThresholdG = 0;
    r.addHealthThresholdB = l.repairBelow;
    r.healthToSpawnOn = l.reinforceBelow;
    r.reinforcements = l.reinforcements;
    r.howFast = l.howFast;
    r.finihshHealth = l.finihshHealth;
    r.maxAggregation = l.maxAggregation;
    r.b = 1.2f;
    r.s = 1;
    r.sh = 1.5f;
    r.howWise = l.howWise;
    r.background = l.background;
    rows.push_back(r);
  }
  return rows;
}

const std::vector<LevelRow>& Table() {
  static const std::vector<LevelRow> table = BuildTable();
  return table;
}

}  // namespace

const LevelRow& LevelRowFor(int level) {
  const auto& t = Table();
  int i = std::clamp(level, 1, int(t.size())) - 1;
  return t[size_t(i)];
}

int LevelCount() { return int(Table().size()); }

}  // namespace sl
