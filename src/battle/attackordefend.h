#pragma once
#include "platform/core/component.h"

namespace sl {

// The player's standing order, as three flags on the match manager object. An order
// holds only while exactly one flag is set.
class Attackordefend : public eng::Behaviour {
 public:
  // Set in the scene.
  bool attack{};
  bool defend{};
  bool organisedAttack{};

  void SetAttack(bool value) { attack = value; }
  bool GetAttack() const { return attack; }
  void SetDefend(bool value) { defend = value; }
  bool GetDefend() const { return defend; }
  void SetorganisedAttack(bool value) { organisedAttack = value; }
  bool GetorganisedAttack() const { return organisedAttack; }
};

enum class Order { Attack, Defend, OrganisedAttack };

}  // namespace sl
