#pragma once
#include <vector>

#include "base/unit_lists.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// The enemy tower: its fall wins the battle; it also runs the loss once the player's
// tower is gone.
class Destroytower : public eng::Behaviour {
 public:
  int mode = 0;
  float health = 1;  // set in the scene; divided by the stored "mode" at creation
  std::vector<eng::ObjectHandle> towers;  // set in the scene: the parts, each with an animator
  eng::Template smoke;  // set in the scene
  UnitList bowmans, swordmans, Gshieldmans;
  UnitList badbowmans, badswordmans, Bshieldmans;
  std::vector<eng::ObjectHandle> spawners;  // set in the scene
  eng::ObjectHandle otherTower;  // set in the scene: the player's tower
  eng::ObjectHandle looseCanvas;  // set in the scene
  eng::ObjectHandle dragon;
  bool iWon = false;
  std::vector<eng::ObjectHandle> defensiveBowmans;

  void Awake() override;
  void Start() override;
  void Update() override;

  // A tower at 0 is down for good: nothing raises it again during its fall.
  void SetHealth(float dammage) {
    if (dammage < 0 && Down()) return;
    health -= dammage;
  }
  float GetHealth() const { return health; }
  // At 0 now or since an earlier frame.
  bool Down() const { return down_ || health <= 0; }
  // The battle is decided for this tower: it is down, or the player's tower fell.
  bool Decided() const;
  void Winning(bool won) { iWon = won; }
  void KillDefensiveBows();
  void Loosing();

  eng::Sequence Die();
  eng::Sequence lost();

 private:
  // The player's tower went down first (gone, or falling since an earlier frame): the
  // loss holds and this tower no longer falls.
  bool LossCameFirst() const;
  bool down_ = false;
  bool falling_ = false;
  bool collapsed_ = false;
  bool losing_ = false;
};

}  // namespace sl
