/*
 * Sets the attack flag each frame from how far the radar's winner stands; the arrow leaves only
 * when the attack clip calls ShootArrow, so the clip times the shot.
 */
#include "units/tower_bow.h"

#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/bradar.h"
#include "units/gradard.h"
#include "units/shoot_arrow.h"
#include "units/unit_steps.h"

namespace sl {

bool PlayerTowerBowSide::IsPrey(const eng::GameObject& w) { return w.compare_tag("enemy"); }

bool EnemyTowerBowSide::IsPrey(const eng::GameObject& w) { return w.get_in_children<gdefender>() != nullptr; }

template <class Side>
void TowerBow<Side>::Start() {
  distance = Side::kReach;
}

template <class Side>
void TowerBow<Side>::Update() {
  animator = object().template get<eng::Animator>();
  auto* radar = object().template get<typename Side::Radar>();
  eng::GameObject* w = radar ? radar->ClosestThisFrame() : nullptr;
  if (!w) return;
  // Strict: with a reach of 6, a winner at 5.9 can start the draw and one at exactly 6 ends it.
  if (Distance3(w->transform().position(), transform().position()) < distance) {
    if (Side::IsPrey(*w)) SetFlag(animator, "isAttacking", true);
  } else {
    SetFlag(animator, "isAttacking", false);
  }
}

template <class Side>
void TowerBow<Side>::ShootArrow() {
  LaunchArrow(world(), arrow, shotpoint);
}

// The template bodies live in this source file, so a further side needs its own line here to link.
template class TowerBow<PlayerTowerBowSide>;
template class TowerBow<EnemyTowerBowSide>;

}  // namespace sl
