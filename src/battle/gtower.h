#pragma once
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

  void SetHealth(float dammage) { health -= dammage; }
  float GetHealth() const { return health; }
  void freeze();

  eng::Sequence Die();
  eng::Sequence waitto();

 private:
  bool falling_ = false;
  bool winning_ = false;
};

}  // namespace sl
