#pragma once
#include "battle/defender.h"
#include "units/sword_reach.h"
#include <string_view>

namespace eng {
class RigidBody;
}  // namespace eng

namespace sl {

class Appoattacksword;
class gdefender;

// Decides when an enemy sword unit is close enough to strike, when it dies, and
// ends a falling start when its clips say it has landed.
class appswordman : public SwordReach<Appoattacksword, defender, gdefender> {
 public:
  eng::RigidBody* rb = nullptr;  // the unit's own, taken at start

  void Start() override;

  void Stopfall();
  void StopMove();
  void StopSliding();
};

}  // namespace sl
