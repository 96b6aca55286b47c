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
    {600, 0.25f, 0.0f, 3, 10, 1, "100", 0, 0, 0, 0, 0, 6, 150, 6, 3.0f, 0},
    {700, 0.30f, 0.0f, 3, 10, 1, "120", 0, 0, 0, 0, 0, 6, 150, 6, 2.5f, 0},
    {800, 0.35f, 0.1f, 3, 11, 1, "140", 0, 0, 0, 0, 0, 5, 200, 6, 2.5f, 1},
    {900, 0.40f, 0.1f, 3, 11, 2, "160", 0, 0, 0, 300, 2, 5, 200, 5, 2.0f, 1},
    {1000, 0.45f, 0.2f, 2, 12, 2, "180", 90, -1.5f, 700, 350, 3, 5, 250, 5, 2.0f, 2},
    {1100, 0.50f, 0.2f, 2, 12, 2, "200", 100, -2.0f, 800, 400, 3, 4, 250, 5, 1.5f, 2},
    {1200, 0.55f, 0.3f, 2, 13, 2, "220", 110, -2.0f, 900, 450, 4, 4, 300, 4, 1.5f, 0},
    {1300, 0.60f, 0.3f, 2, 13, 3, "250", 120, -2.5f, 1000, 500, 4, 4, 300, 4, 1.0f, 1},
    {1400, 0.65f, 0.4f, 2, 14, 3, "280", 130, -2.5f, 1100, 550, 5, 3, 350, 4, 1.0f, 2},
    {1500, 0.70f, 0.4f, 1, 14, 3, "310", 140, -3.0f, 1200, 600, 5, 3, 350, 3, 1.0f, 0},
    {1600, 0.75f, 0.5f, 1, 15, 3, "340", 150, -3.0f, 1300, 650, 6, 3, 400, 3, 0.5f, 1},
    {1700, 0.80f, 0.5f, 1, 15, 4, "370", 160, -3.5f, 1400, 700, 6, 2.5f, 400, 3, 0.5f, 2},
    {1800, 0.85f, 0.6f, 1, 16, 5, "500", 180, -4.0f, 1500, 750, 8, 2, 450, 3, 0.0f, 0},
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
