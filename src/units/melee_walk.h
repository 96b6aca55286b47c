#pragma once
// The walk both sides' sword units share: every enemy body nearer than the
// threshold pulls the unit towards it, every other one sends it a part step
// towards the search winner; over one frame the unit travels at most its
// `MovementSpedd`, in one part step per collected body.
#include <cmath>

#include "platform/core/world.h"
#include "units/closest_enemy.h"
#include "units/unit_steps.h"

namespace sl {

// Whether none of the near bodies still ahead lies within `within` of `at` in the
// plane, so that none can pull the rest of the walk aside.
inline bool NoneCanPull(const ClosestEnemy& search, const std::vector<int>& near, size_t next, eng::Vec3 at,
                        float within) {
  float far_sq = within * (1.0f + 1e-4f) + 1e-5f;
  far_sq *= far_sq;
  for (size_t k = next; k < near.size(); ++k) {
    eng::Vec3 e = search.position(near[k]);
    float dx = at.x - e.x, dy = at.y - e.y;
    if (!(dx * dx + dy * dy >= far_sq)) return false;
  }
  return true;
}

// Returns the threshold the walk ended with.
template <class Unit>
float ThresholdWalk(Unit& unit, ClosestEnemy& search) {
  constexpr float kThreshold = 0.5f;
  eng::World& w = unit.world();
  eng::Transform& t = unit.transform();
  eng::Vec3 at = t.position();
  // One frame's walk stays within this of where it starts.
  const float reach = std::fabs(unit.MovementSpedd) * (1.0f + 1e-3f) + 1e-5f;
  // Searches within the short walk only need the few bodies that could still
  // win, and only bodies that start near can fall under the threshold: every
  // other one is a step towards the winner without measuring it.
  int winner = search.CollectAround(w, unit.enems, at, reach, kThreshold);
  unit.enemies = unit.enems;  // the search's own collection
  size_t n = unit.enems.size();
  float m = kThreshold;
  if (n == 0) return m;
  float part = unit.MovementSpedd / float(n);
  // Any point on the way stays within this times the steps left of the end.
  const float step_reach = std::fabs(part) * (1.0f + 1e-4f);
  // Every part step moves; the flag is the same whichever way it goes.
  SetFlag(unit.animator, "isMoving", true);
  // A unit at the root is placed by its own position: the steps run on a copy
  // and land once, with the same arithmetic as stepping the transform each time.
  const bool root = unit.object().parent() == nullptr;
  bool settled = search.Settled();
  float narrowed = reach;
  const std::vector<int>& near = search.Near();
  size_t next_near = 0;
  size_t stands_until = 0;
  int lines_tried = 0;
  size_t target = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!root) at = t.position();
    bool maybe_near = !root;
    if (next_near < near.size() && size_t(near[next_near]) == i) {
      maybe_near = true;
      ++next_near;
    }
    eng::Vec3 e = search.position(int(i));
    float dist;
    if (maybe_near && (dist = Distance2(at, e)) < m) {
      at = StepPoint(at, e, part);
      target = i;
      m = dist;
    } else {
      if (winner < 0) continue;  // nothing it could score: no step
      if (!settled && i >= stands_until) {
        float left = float(n - i) * step_reach + 1e-6f;
        if (root) {
          // The winner stands until a body it was not shown to beat may overtake it.
          winner = search.ShortlistWinner(at, i, step_reach, stands_until);
          settled = stands_until >= n;
        } else {
          winner = search.ShortlistWinner(at);
        }
        // With no body left that could pull it aside, the rest of the walk is a
        // straight line towards the winner, which may be shown to hold all along.
        if (root && !settled && lines_tried < 2 && NoneCanPull(search, near, next_near, at, m + left)) {
          ++lines_tried;
          settled = search.WinsAlong(at, search.position(winner), left, winner);
        }
        // Each halving of the way left sheds the bodies that can no longer win.
        if (root && !settled && left <= narrowed * 0.5f) {
          settled = search.Renarrow(at, winner, left);
          narrowed = left;
        }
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
