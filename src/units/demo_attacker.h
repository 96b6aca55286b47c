#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"
#include "units/closest_enemy.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sl {

// A simple player fighter for scenes of their own: walks to the nearest enemy
// body, stops 0.1 short on its own side, and turns with a delay of 0.6 s.
class DemoAttacker : public eng::Behaviour {
 public:
  float MovementSpedd = 0.5f;
  std::vector<eng::ObjectHandle> enemies;
  eng::ObjectHandle currentTarget;
  eng::ObjectHandle attackTarget;
  eng::Animator* animator = nullptr;
  float dammage = 50;
  float OffsetSpeed = 0;
  float dammageOffset = 0;

  void Awake() override;
  void Update() override;

  void SetMovementSpedd(float speed);
  void SetCurrentTarget();
  void MoveToEnemy();
  void Attack(eng::GameObject& target);
  void StopAttacking();
  void StirkeCurrentAttacker();
  eng::GameObject* GetClosestEnemy();
  void Direction();
  void Destroy();
  void StopMoving();
  eng::Sequence WaitUTurn();

 private:
  ClosestEnemy search_{"enemy", LaneWeight::Plain};
};

}  // namespace sl
