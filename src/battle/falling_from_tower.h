#pragma once
#include "platform/core/component.h"

namespace eng {
class World;
}

namespace sl {

// On a tower archer's holder (archer and platform): when its tower collapses it drops
// and tips over in real time, so it falls even once the battle is frozen, and is gone
// at the ground.
class FallingFromTower : public eng::Behaviour {
 public:
  float floorY = -4.0f;  // set in the template: where the fall ends

  void Update() override;
  void Fall();
  bool falling() const { return falling_; }

 private:
  bool falling_ = false;
  float speed_ = 0, turned_ = 0;
};

// Every tower archer standing within reach of the tower at `towerX` falls.
void DropTowerArchers(eng::World& world, float towerX);

}  // namespace sl
