#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// The player's tower: its fall loses the battle; it runs the win once the enemy
// tower is gone.
class Gtower : public eng::Behaviour {
 public:
  int mode = 0;
  float health = 1;  // set in the scene; divided by the stored "mode" at creation
  std::vector<eng::ObjectHandle> towers;  // set in the scene
  eng::Template smoke;  // set in the scene
  eng::ObjectHandle otherTower;  // the enemy tower, tagged "GoodTower"
  eng::ObjectHandle winCanvas;  // set in the scene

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
  // The battle is decided for this tower: it is down, or the enemy tower is gone.
  bool Decided() const;
  void freeze();
  // The player tower's fall began in an earlier frame than `frame`: the loss came first.
  bool FellBefore(uint64_t frame) const { return falling_ && fallFrame_ < frame; }
  // The enemy tower fell in the same frame: the win holds and this tower stands.
  void StandFirm();

  eng::Sequence Die();
  eng::Sequence waitto();

 private:
  // Whether the enemy tower is down (at 0 or gone): then this tower no longer falls.
  bool EnemyTowerDown() const;
  bool down_ = false;
  bool falling_ = false;
  bool collapsed_ = false;
  uint64_t fallFrame_ = 0;
  bool winning_ = false;
};

}  // namespace sl
