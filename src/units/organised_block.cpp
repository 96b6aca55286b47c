/*
 * Steps a list of units into a grid of columns, one step per unit and call. Each unit gets a goal
 * from its index and its slot's height, then its animator flags, its step and its facing; after
 * that the unit farthest from that goal is asked whether it still walks. The fields are references
 * into the controller, so after the loop they hold what the last placed unit left there.
 */
#include "units/organised_block.h"

#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "units/unit_steps.h"

namespace sl {

namespace {

// The strict comparison starts at 0, so a unit exactly on the point is never chosen, and of two
// equally far units the earlier one stays.
eng::GameObject* Farthest(const eng::World& world, const UnitList& units, eng::Vec2 from) {
  eng::GameObject* best = nullptr;
  float bestD = 0;
  for (eng::ObjectHandle h : units) {
    eng::GameObject* u = world.get(h);
    if (!u) continue;
    float d = Distance2(u->transform().position(), {from.x, from.y, 0});
    if (d > bestD) {
      bestD = d;
      best = u;
    }
  }
  return best;
}

}  // namespace

bool PlaceBlock(eng::World& world, const UnitList& units, const SlotList& positions, float smallestX, ColumnX column,
                BlockFields fields) {
  bool walked = false;
  for (size_t i = 0; i < units.size(); ++i) {
    eng::GameObject* unit = world.get(units[i]);
    eng::GameObject* slot = SlotAt(world, positions, long(i));
    if (!unit || !slot) continue;
    fields.targy = slot->handle();
    // Integer division fills a column before the next begins: unit 7 is in column 0, unit 8 in
    // column 1, unit 17 in column 2.
    int k = int(i) / kBlockRows;
    fields.targ = {column(smallestX, k), slot->transform().position().y};
    // Chosen before this unit steps, but its flag is read after: a unit that is itself the
    // farthest reports the flag just set.
    eng::GameObject* far = Farthest(world, units, fields.targ);
    fields.farestOne = far ? far->handle() : eng::ObjectHandle{};

    eng::Animator* anim = unit->get<eng::Animator>();
    fields.anim = unit->handle();
    SetFlag(anim, "isAttacking", false);
    eng::Transform& t = unit->transform();
    eng::Vec3 p = t.position();
    if (p.x == fields.targ.x && p.y == fields.targ.y) {
      SetFlag(anim, "isMoving", false);
    } else {
      fields.speed = UnitSpeed(*unit) * world.time().delta_time;
      SetFlag(anim, "isMoving", true);
      StepTowards(t, {fields.targ.x, fields.targ.y, 0}, fields.speed);
    }
    float sx = t.position().x <= fields.targ.x ? kBlockScale : -kBlockScale;
    t.local_scale = {sx, kBlockScale, 0};

    const eng::Animator* farAnim = far ? far->get<eng::Animator>() : nullptr;
    if (farAnim && farAnim->GetBool("isMoving")) {
      fields.IsAnyoneMoving = true;
      walked = true;
    } else {
      fields.IsAnyoneMoving = false;
    }
  }
  return walked;
}

}  // namespace sl
