#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/component.h"
#include "units/closest_enemy.h"

namespace eng {
class GameObject;
}

namespace sl {

// The radar of a enemy defensive archer: finds the closest "Soldiers" body by the
// linear lane weight and turns its object's right direction to (object − w), away from the target.
class Bradar : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> goods;

  void Update() override;
  eng::GameObject* GetClosestEnemy();
  // The search again in a later step of this frame (the walk's collection stands).
  eng::GameObject* ClosestThisFrame();

 private:
  ClosestEnemy search_{"Soldiers", LaneWeight::Linear};
};

}  // namespace sl
