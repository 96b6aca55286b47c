/*
 * Moves this object toward one of two waypoints and switches to the other on arrival. The exact
 * comparison in ChangeIndexe works because MoveTowards returns the goal's own x and y once it is
 * within one step.
 */
#include "powers/helpaiming.h"

#include <algorithm>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"
#include "powers/power_cost.h"

namespace sl {

float Helpaiming::SweepSpeed() const {
  // The normal mode's hero level, whatever the mode.
  const auto* prefs = world().service<PrefsStore>();
  // Levels above 4 count as 4: an aimSpeed of 12 gives 6 at level 3 and never less than 4.
  int level = std::clamp(prefs ? prefs->GetInt(keys::kAvatarLevel) : 0, 0, kMaxAvatarLevel);
  return aimSpeed - kSlowingPerLevel * float(level);
}

void Helpaiming::Update() {
  if (waypoints.size() < 2) return;
  wayPointIndexe = std::clamp(wayPointIndexe, 0, 1);
  if (eng::GameObject* end = world().get(waypoints[size_t(wayPointIndexe)]))
    transform().set_position(
        MoveTowards(transform().position(), end->transform().position(), SweepSpeed() * world().time().delta_time));
  ChangeIndexe();
}

void Helpaiming::ChangeIndexe() {
  if (waypoints.size() < 2) return;
  eng::GameObject* end = world().get(waypoints[size_t(wayPointIndexe)]);
  if (!end) return;
  eng::Vec3 at = transform().position(), goal = end->transform().position();
  if (at.x == goal.x && at.y == goal.y) wayPointIndexe = 1 - wayPointIndexe;
}

}  // namespace sl
