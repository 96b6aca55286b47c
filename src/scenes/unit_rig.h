#pragma once
#include <string>

#include "platform/core/math.h"

namespace eng {
class GameObject;
class Animator;
}  // namespace eng

namespace sl {

enum class Side { Player, Enemy };
enum class UnitKind { Swordsman, Bowman, Shieldman };

// The names the clips call at their moments; empty for none.
struct RigEvents {
  std::string blow;        // the strike or the shot, mid attack
  std::string attack_end;  // end of the attack clip
  std::string walk_end;    // end of each walk cycle
  std::string death_end = "Destroy";
  std::string blow_sound;   // with the blow
  std::string death_sound;  // as the fall begins
};

// Builds the drawn parts of a fighter under `root` (its feet at the root's
// position) from the side's part art, with the level shown by the trim (and the
// plume at the top level). Returns the rig object that the clips move.
eng::GameObject& BuildUnitRig(eng::GameObject& root, Side side, UnitKind kind, int level);

// Adds the animator with the states idle, walk, attack and death, driven by the
// flags "isMoving", "isAttacking" and "dead" ("dead" wins over every other).
eng::Animator& AddUnitAnimator(eng::GameObject& root, UnitKind kind, const RigEvents& events);

// A defensive archer's figure under `holder` (feet at its position, facing +x in
// its own frame) and the aiming part at `shoulder`: both arms and the bow, which
// turns as a whole. Returns the aiming part.
eng::GameObject& BuildArcherArt(eng::GameObject& holder, Side side, eng::Vec3 shoulder);

// The aiming part's animator: idle, and a looping draw that calls `shot` at the
// release while "isAttacking" holds.
eng::Animator& AddArcherAnimator(eng::GameObject& aim, const std::string& shot);

}  // namespace sl
