#pragma once
// The defensive archer both sides put on their towers: never moves; it draws
// while its radar's target stands within reach and looses an arrow when the
// attack clip says so. `Gdefensivebow` and `Defensivebow` are this archer with
// their side's traits.
#include <span>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace eng {
class Animator;
}

namespace sl {

class Bradar;
class Gradard;

// Where the two sides' defensive archers differ, side by side.
struct PlayerTowerBowSide {
  using Radar = Gradard;
  static constexpr float kReach = 6;
  static bool IsPrey(const eng::GameObject& body);  // tagged "enemy"
};

struct EnemyTowerBowSide {
  using Radar = Bradar;
  static constexpr float kReach = 5;
  static bool IsPrey(const eng::GameObject& body);  // carries a player's health
};

template <class Side>
class TowerBow : public eng::Behaviour {
 public:
  eng::Template arrow;          // set in the scene
  eng::ObjectHandle shotpoint;  // set in the scene
  eng::Animator* animator = nullptr;
  float distance = Side::kReach;

  void Start() override;
  void Update() override;
  // The operations its clips call.
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&TowerBow::ShootArrow>("ShootArrow"),
    };
    return table;
  }
  void ShootArrow();
};

}  // namespace sl
