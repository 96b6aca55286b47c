#include "scenes/formation_slots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "scenes/level_table.h"
#include "units/formation_steps.h"
#include "units/organised_block.h"

namespace sl {

namespace {

constexpr int kBlock = 6;
// Columns of the three kinds; the tower's wall ends at x = -5.9.
constexpr float kBowColumn = -5.25f;
constexpr float kSwordColumn = -4.05f;
constexpr float kShieldColumn = -2.45f;
constexpr float kColumnStep = 0.32f;
// Rows between the ground's top and bottom edges (-3.4 and -5.3), taken in an order
// that spreads even a few units over the whole depth; every other column sits a
// little lower so that the ranks do not hide each other.
constexpr float kRows[6] = {-3.55f, -4.85f, -4.2f, -3.875f, -5.15f, -4.525f};
constexpr float kOddColumnDrop = 0.12f;
constexpr float kBlockTopRow = -3.5f;
constexpr float kBlockRowStep = 0.25f;

// The highest slot a kind's first slot and count reach, over every `_case` the
// controller may hold (it lags the counts by one frame), plus one.
int Needed(int first, int count) { return count > 0 ? first + count : 0; }

}  // namespace

DefenceSlotCounts DefenceSlotsFor(int army, bool enemy) {
  DefenceSlotCounts c;
  for (int b = 0; b <= army; ++b)
    for (int s = 0; b + s <= army; ++s) {
      int w = army - b - s;  // the rest are swordsmen: more of them only reach further
      c.bow = std::max(c.bow, b);
      for (int cases = 0; cases <= 1; ++cases) {
        int first = enemy ? kBlock * ((b - cases) / kBlock) + kBlock : BlockStart(b, cases);
        c.shield = std::max(c.shield, Needed(first, s));
      }
      for (int cases = 0; cases <= 2; ++cases) c.sword = std::max(c.sword, Needed(BlockStart(b + s, cases), w));
    }
  return c;
}

eng::Vec3 DefenceSlotPoint(UnitKind kind, int index) {
  int block = index / kBlock, row = index % kBlock;
  float column = kind == UnitKind::Bowman ? kBowColumn : kind == UnitKind::Swordsman ? kSwordColumn : kShieldColumn;
  float y = kRows[row] - kOddColumnDrop * float(block % 2);
  return {column + kColumnStep * float(block), y, 0};
}

eng::Vec3 BlockSlotPoint(UnitKind kind, int index) {
  int k = index / kBlockRows;
  float x = kind == UnitKind::Bowman ? -2.0f - 0.3f * float(k + 1) : -2.0f + 0.2f * float(k);
  return {x, kBlockTopRow - float(index % kBlockRows) * kBlockRowStep, 0};
}

int EnemyArmyCap(const LevelRow& row) {
  int betweenDecisions = int(std::ceil(std::max(row.howFast, 0.0f) / 2.0f)) + 1;
  return std::max(2 * row.maxAggregation - 1, 0) + betweenDecisions + std::max(row.reinforcements, 0);
}

namespace {

SlotList Slots(eng::World& w, eng::GameObject& holder, const char* name, int count, eng::Vec3 (*point)(UnitKind, int),
               UnitKind kind) {
  SlotList list;
  for (int i = 0; i < count; ++i) {
    eng::GameObject& slot = w.create(std::string(name) + " " + std::to_string(i), &holder);
    slot.transform().set_local_position(point(kind, i));
    list.push_back(slot.handle());
  }
  return list;
}

}  // namespace

FormationSlots BuildFormationSlots(eng::World& w, int playerArmy, int enemyArmy) {
  eng::GameObject& holder = w.create("Formation Slots");
  FormationSlots f;
  DefenceSlotCounts mine = DefenceSlotsFor(playerArmy, false);
  f.bow = Slots(w, holder, "bowman slot", mine.bow, DefenceSlotPoint, UnitKind::Bowman);
  f.shield = Slots(w, holder, "shieldman slot", mine.shield, DefenceSlotPoint, UnitKind::Shieldman);
  f.sword = Slots(w, holder, "swordman slot", mine.sword, DefenceSlotPoint, UnitKind::Swordsman);
  f.blockBow = Slots(w, holder, "block bowman slot", playerArmy, BlockSlotPoint, UnitKind::Bowman);
  f.blockShield = Slots(w, holder, "block shieldman slot", playerArmy, BlockSlotPoint, UnitKind::Shieldman);
  DefenceSlotCounts theirs = DefenceSlotsFor(enemyArmy, true);
  f.enemyBow = Slots(w, holder, "enemy bowman slot", theirs.bow, DefenceSlotPoint, UnitKind::Bowman);
  f.enemyShield = Slots(w, holder, "enemy shieldman slot", theirs.shield, DefenceSlotPoint, UnitKind::Shieldman);
  f.enemySword = Slots(w, holder, "enemy swordman slot", theirs.sword, DefenceSlotPoint, UnitKind::Swordsman);
  return f;
}

}  // namespace sl
