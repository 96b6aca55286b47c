#pragma once
// The radar both sides' defensive archers share: finds the closest body of the
// side's prey tag by the linear lane weight and turns its object's right
// direction along the line to it. `Gradard` and `Bradar` are this radar with
// their side's traits.
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/component.h"
#include "units/closest_enemy.h"

namespace eng {
class GameObject;
}

namespace sl {

// Where the two sides' radars differ, side by side.
struct PlayerRadarSide {
  static constexpr std::string_view kPrey = "enemy";
  static constexpr bool kTurnsAway = false;  // right direction (w − object)
};

struct EnemyRadarSide {
  static constexpr std::string_view kPrey = "Soldiers";
  static constexpr bool kTurnsAway = true;  // right direction (object − w)
};

template <class Side>
class TowerRadar : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> goods;

  void Update() override;
  eng::GameObject* GetClosestEnemy();
  // The search again in a later step of this frame (the walk's collection stands).
  eng::GameObject* ClosestThisFrame();

 private:
  ClosestEnemy search_{Side::kPrey, LaneWeight::Linear};
};

}  // namespace sl
