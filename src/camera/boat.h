#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace eng {
class GameObject;
}

namespace sl {

// A scenery boat that sails toward the nearest boat of the other fleet and stops
// at `distance` from it. `BadBoat` and `GoodBoat` differ only in whom they seek.
class Boat : public eng::Behaviour {
 public:
  static constexpr float kSpeed = 0.6f;

  float distance = 0;  // set in the scene
  std::vector<eng::ObjectHandle> Enemies;
  eng::Vec2 target, position, direction, attackTarg;
  float speed = 0;

  void Start() override;
  void Update() override;
  void SetTraget();
  void MoveToEnemy();
  void Rotate();
  // The boat of the other fleet with the lowest (height gap × 5 + 0.1) × distance.
  eng::GameObject* GetClosestEnemy();

 protected:
  virtual std::string_view EnemyTag() const = 0;

 private:
  eng::ObjectHandle chosen_;
};

}  // namespace sl
