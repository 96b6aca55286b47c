#include "scenes/level_table.h"

#include <algorithm>

namespace sl {

namespace {

std::vector<LevelRow> BuildTable() {
  std::vector<LevelRow> rows;
  LevelRow one;
  one.levelIndex = 1;
  one.playerTowerHealth = 1000;
  one.enemyTowerHealth = 600;
  one.resourceSpeed = 1;
  one.enemyResourceSpeed = 0.25f;
  one.difficultyBase = 0;
  one.efficiency = 3;
  one.maxFighter = 10;
  one.xp = 1;
  one.rewardText = "100";
  one.objectifTime = 0;
  one.healthToSpawnOn = 0;
  rows.push_back(one);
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
