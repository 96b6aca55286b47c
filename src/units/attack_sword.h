#pragma once
#include "battle/gdefender.h"
#include "platform/core/math.h"
#include "units/sword_walk.h"

namespace sl {

// The player's swordsmen and shield-men: walk to the enemy body chosen by the
// squared lane weight and strike it when the attack clip says so; they keep the
// values of their last search and walk.
class AttackSword : public SwordWalk<AttackSword, PlayerMeleeAttack, PlayerSwordWalkSide> {
 public:
  // Intermediate values of the last search and walk.
  eng::ObjectHandle trav;  // the search winner
  float y = 0, fac = 0;
  eng::Vec3 tar, gibbier;
  float closestD = 0, cleseM = 0.5f, yOff = 0, currentD = 0, GethatMF = 0;
  eng::ObjectHandle health;  // the body whose `defender` the last blow found

 private:
  friend SwordWalk;
  eng::GameObject* NoteSearch(eng::GameObject* winner);
  void NoteWalk(float threshold) { cleseM = threshold; }
  void NoteScale(float atY, float factor) {
    y = atY;
    fac = factor;
  }
  void NoteBlow(defender& h);
};

}  // namespace sl
