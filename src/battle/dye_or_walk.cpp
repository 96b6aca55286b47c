/*
 * Rebuilds six unit lists each frame, then sets the "dead" animator flag on units whose body has
 * no health left. Refinding comes first, so the check works on the current lists.
 */
#include "battle/dye_or_walk.h"

#include "base/tags.h"
#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

namespace {
// The body type is a parameter because enemy units carry their health in defender and the player's
// in gdefender.
template <class Health>
void MarkFallen(const eng::World& w, const UnitList& units) {
  for (eng::ObjectHandle h : units) {
    auto* unit = w.get(h);
    if (!unit) continue;
    auto* body = unit->get_in_children<Health>();
    // A unit without such a body is left alone; exactly 0 health counts as dead.
    if (!body || body->health > 0) continue;
    if (auto* animator = unit->get<eng::Animator>()) animator->SetBool("dead", true);
  }
}
}  // namespace

void DyeOrWalk::Refind() {
  const eng::World& w = world();
  RefindArmies(w, {bowmans, swordmans, shieldmans, badbowmans, badswordmans, badshieldmans});
}

void DyeOrWalk::Update() {
  Refind();
  Check();
}

void DyeOrWalk::Check() {
  const eng::World& w = world();
  MarkFallen<defender>(w, badswordmans);
  MarkFallen<defender>(w, badshieldmans);
  MarkFallen<defender>(w, badbowmans);
  MarkFallen<gdefender>(w, swordmans);
  MarkFallen<gdefender>(w, shieldmans);
  MarkFallen<gdefender>(w, bowmans);
}

}  // namespace sl
