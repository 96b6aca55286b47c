/*
 * Keeps a record of what a sword unit's last search found and which body its last blow reached.
 */
#include "units/attack_sword.h"

#include "battle/defender.h"
#include "platform/core/world.h"
#include "units/unit_steps.h"

namespace sl {

eng::GameObject* AttackSword::NoteSearch(eng::GameObject* w) {
  eng::Vec3 at = transform().position();
  trav = w ? w->handle() : eng::ObjectHandle{};
  // With no winner, `trav` is emptied while the earlier numbers stay.
  if (w) {
    gibbier = w->transform().position();
    GethatMF = Distance3(at, gibbier);
    yOff = at.y - gibbier.y;
    currentD = closestD = SearchScore(LaneWeight::Squared, GethatMF, yOff);
  }
  return w;
}

void AttackSword::NoteBlow(defender& h) { health = h.object().handle(); }

}  // namespace sl
