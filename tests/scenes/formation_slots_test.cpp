/*
 * Checks that the slot tables for defending and block formations are large enough and stand in the
 * right places. The first test works out where each kind of unit starts for a given split of the
 * army and compares the end of its run with the table sizes from DefenceSlotsFor. The second looks
 * at the points themselves: on the ground, clear of the tower and in rank order. The last builds
 * the tables for each level and compares their sizes with the same counts, so the first test's
 * result carries over to the real scenes.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "scenes/battlefield.h"
#include "scenes/formation_slots.h"
#include "scenes/level_table.h"
#include "units/formation_steps.h"

namespace {

using sl::UnitKind;

// The first slot each kind takes for an army split, by the controllers' rules.
struct Firsts {
  int shield, sword;
};
// Bowmen start at slot 0; the others start after the kinds ahead of them. Enemy shield men start
// at a multiple of 6, at least 6: for b = 6 the sum is 6 * (5 / 6) + 6 = 6, for b = 7 it is 6 * (6
// / 6) + 6 = 12. The second argument of BlockStart counts the kinds ahead that have at least one
// unit.
Firsts FirstSlots(int b, int s, bool enemy) {
  int shield = enemy ? 6 * ((b - (b > 0)) / 6) + 6 : sl::BlockStart(b, b > 0);
  return {shield, sl::BlockStart(b + s, (b > 0) + (s > 0))};
}

TEST(FormationSlots, EverySplitOfTheLargestArmyFindsASlotForEveryUnit) {
  for (bool enemy : {false, true})
    for (int army : {1, 10, 16}) {
      sl::DefenceSlotCounts c = sl::DefenceSlotsFor(army, enemy);
      for (int b = 0; b <= army; ++b)
        for (int s = 0; b + s <= army; ++s) {
          // The remaining units are swordsmen, so the loops cover each way to split the army, 153
          // of them for 16 units.
          int w = army - b - s;
          Firsts f = FirstSlots(b, s, enemy);
          EXPECT_LE(b, c.bow);
          // The last slot used is first + count - 1, so first + count may equal the table size but
          // not exceed it.
          EXPECT_LE(f.shield + s, c.shield) << b << " " << s << (enemy ? " enemy" : "");
          EXPECT_LE(f.sword + w, c.sword) << b << " " << s << (enemy ? " enemy" : "");
        }
    }
}

TEST(FormationSlots, RanksStandOnTheGroundBeforeTheTowerBowmenBehindShieldMenInFront) {
  const int army = 16;
  sl::DefenceSlotCounts c = sl::DefenceSlotsFor(army, false);
  // The starting values lie far outside the field, so the first point measured replaces them.
  // Front means the largest x, as the enemy is to the right.
  float bowFront = -100, swordBack = 100, swordFront = -100, shieldBack = 100;
  auto check = [](eng::Vec3 p) {
    EXPECT_EQ(p.z, 0);
    EXPECT_GE(p.y, sl::kGroundBottom);
    EXPECT_LE(p.y, sl::kGroundTop);
    EXPECT_GT(p.x, sl::kPlayerTowerX + 1.1f) << "outside the tower's wall";
    EXPECT_LT(p.x, 0) << "on the player's half";
  };
  for (int i = 0; i < c.bow; ++i) {
    eng::Vec3 p = sl::DefenceSlotPoint(UnitKind::Bowman, i);
    check(p);
    bowFront = std::max(bowFront, p.x);
  }
  for (int i = 0; i < c.sword; ++i) {
    eng::Vec3 p = sl::DefenceSlotPoint(UnitKind::Swordsman, i);
    check(p);
    swordBack = std::min(swordBack, p.x);
    swordFront = std::max(swordFront, p.x);
  }
  for (int i = 0; i < c.shield; ++i) {
    eng::Vec3 p = sl::DefenceSlotPoint(UnitKind::Shieldman, i);
    check(p);
    shieldBack = std::min(shieldBack, p.x);
  }
  EXPECT_LT(bowFront, swordBack);
  EXPECT_LT(swordFront, shieldBack);
  // In block formation a slot is needed for each unit of the army, and these points must keep to
  // the same bounds as the defence ranks.
  for (int i = 0; i < army; ++i) check(sl::BlockSlotPoint(UnitKind::Shieldman, i));
}

TEST(FormationSlots, TheSceneBuildsTheTablesForEveryLevel) {
  for (int level = 1; level <= sl::LevelCount(); ++level) {
    const sl::LevelRow& row = sl::LevelRowFor(level);
    eng::World w;
    sl::FormationSlots f = sl::BuildFormationSlots(w, row.maxFighter, sl::EnemyArmyCap(row));
    sl::DefenceSlotCounts mine = sl::DefenceSlotsFor(row.maxFighter, false);
    EXPECT_EQ(int(f.bow.size()), mine.bow);
    EXPECT_EQ(int(f.sword.size()), mine.sword);
    EXPECT_EQ(int(f.blockShield.size()), row.maxFighter);
    // The commander holds its ranks below twice maxAggregation units.
    EXPECT_GE(sl::EnemyArmyCap(row), 2 * row.maxAggregation);
    EXPECT_EQ(f.enemyShield.size(), size_t(sl::DefenceSlotsFor(sl::EnemyArmyCap(row), true).shield));
  }
}

}  // namespace
