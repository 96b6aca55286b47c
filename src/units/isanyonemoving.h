#pragma once
#include "base/unit_lists.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class GameObject;
}

namespace sl {

// Watches the organised block: once both kinds stand in their slots it stops the
// placing and the match manager (2 s of real time later), then marches the block
// towards the enemy's end as one, at its shield wall's pace, while late arrivals
// catch up with its first shield-man. A wall that meets the enemy takes up the attack.
class Isanyonemoving : public eng::Behaviour {
 public:
  UnitList shieldmans, bowmans;
  eng::Vec2 target{100, 100};  // its x is where the block marches
  bool what{};  // set in the scene: true keeps the placing and the match manager running

  void Update() override;

  eng::Sequence Ready();
  void NewComersBows();
  void NewComersshields();
  void MoveBowss();
  void MoveShields();

  // A shield-man this near an enemy body touches it: the wall has met the enemy.
  static constexpr float kContact = 0.5f;
  // A shield-man this near the enemy tower's x stands at its wall.
  static constexpr float kTowerReach = 1.6f;

 private:
  // The first shield-man collected this frame, the block's reference.
  eng::GameObject* Reference() const;
  // A shield-man of the wall touching an enemy body or at the enemy tower.
  bool MetTheEnemy() const;
  // How far the block marches this frame: its reference shield-man's step.
  float WallPace() const;
  void Push(const UnitList& units, bool (*withBlock)(const eng::GameObject&, float refX));
};

// An order other than the organised attack ends the march for good: the watch is
// switched off and both placing controllers count as walking again, so nothing
// switches the match manager off behind the new order.
void StandDownMarch(eng::GameObject& manager);

}  // namespace sl
