#pragma once
#include "base/unit_lists.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "units/formation_steps.h"

namespace eng {
class Animator;
class World;
}  // namespace eng

namespace sl {

// The organised block is drawn at one size, not by depth.
inline constexpr float kBlockScale = 0.2065713f;
// Rows of a block column: unit i stands in column i div 8.
inline constexpr int kBlockRows = 8;

// The placing controller's fields that one placing step writes.
struct BlockFields {
  eng::ObjectHandle& targy;
  eng::ObjectHandle& anim;  // the unit last placed
  eng::Vec2& targ;
  float& speed;
  bool& IsAnyoneMoving;
  eng::ObjectHandle& farestOne;
};

// The x of block column k of a kind.
using ColumnX = float (*)(float smallestX, int k);

// Walks unit i of the list to (column x, height of positions[i]); a unit without a
// slot entry is not placed. After each unit, IsAnyoneMoving tells whether the unit
// farthest from that slot still walks; when every unit stands exactly on the slot
// (a lone unit on its own) there is no farthest one and the block counts as
// standing. Returns whether any farthest unit walked this frame.
bool PlaceBlock(eng::World& world, const UnitList& units, const SlotList& positions, float smallestX, ColumnX column,
                BlockFields fields);

}  // namespace sl
