#pragma once
// The walk both sides' sword units share: every enemy body nearer than the
// threshold pulls the unit towards it, every other one sends it a part step
// towards the search winner; over one frame the unit travels at most its
// `MovementSpedd`, in one part step per collected body.
#include "platform/core/world.h"
#include "units/closest_enemy.h"
#include "units/unit_steps.h"

namespace sl {

// Returns the threshold the walk ended with.
template <class Unit>
float ThresholdWalk(Unit& unit, ClosestEnemy& search) {
  eng::World& w = unit.world();
  eng::Transform& t = unit.transform();
  search.Collect(w, unit.enems);
  unit.enemies = unit.enems;  // the search's own collection
  size_t n = unit.enems.size();
  float m = 0.5f;
  if (n == 0) return m;
  float part = unit.MovementSpedd / float(n);
  int winner = -1;
  bool searched = false;
  bool settled = false;  // the winner cannot change within this frame's walk
  // Every part step moves; the flag is the same whichever way it goes.
  SetFlag(unit.animator, "isMoving", true);
  // A unit at the root is placed by its own position: the steps run on a copy
  // and land once, with the same arithmetic as stepping the transform each time.
  const bool root = unit.object().parent() == nullptr;
  eng::Vec3 at = t.position();
  size_t target = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!root) at = t.position();
    eng::Vec3 e = search.position(int(i));
    float dist = Distance2(at, e);
    if (dist < m) {
      at = StepPoint(at, e, part);
      target = i;
      m = dist;
    } else {
      // Searches within one frame's short walk only need the few bodies that
      // could still win; the rest are farther than any step can change.
      if (!searched) {
        winner = search.Winner(at);
        settled = search.Narrow(at, winner, unit.MovementSpedd);
        searched = true;
      } else if (!settled) {
        winner = search.ShortlistWinner(at);
      }
      at = StepPoint(at, search.position(winner), part);
      target = size_t(winner);
    }
    if (!root) t.set_position(at);
  }
  if (root) t.set_position(at);
  unit.currentTarget = unit.enems[target];
  // Facing after each part step only shows after the last one: face once.
  unit.Direction();
  return m;
}

}  // namespace sl
