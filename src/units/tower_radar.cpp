/*
 * Looks for the closest body each frame and turns the object along the line to it, with the side's
 * trait choosing the sign.
 */
#include "units/tower_radar.h"

#include "platform/core/world.h"
#include "units/turn_right_to.h"

namespace sl {

template <class Side>
void TowerRadar<Side>::Update() {
  eng::GameObject* w = GetClosestEnemy();
  if (!w) return;  // nothing to aim at: the direction stays
  eng::Vec3 a = transform().position(), b = w->transform().position();
  // With the object at x 0 and the body at x 3, one side faces (3, 0) and the other (-3, 0).
  if (Side::kTurnsAway)
    TurnRightTo(transform(), {a.x - b.x, a.y - b.y});
  else
    TurnRightTo(transform(), {b.x - a.x, b.y - a.y});
}

template <class Side>
eng::GameObject* TowerRadar<Side>::GetClosestEnemy() {
  return search_.Find(world(), transform().position(), goods);
}

template <class Side>
eng::GameObject* TowerRadar<Side>::ClosestThisFrame() {
  return search_.FindThisFrame(world(), transform().position(), goods);
}

template class TowerRadar<PlayerRadarSide>;
template class TowerRadar<EnemyRadarSide>;

}  // namespace sl
