#pragma once
#include <string_view>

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

  bool Invoke(std::string_view operation) override;
};

enum class Order { Attack, Defend, OrganisedAttack };

// What an order button does: its own flag on, the two others off, and the match
// manager on the same object enabled again (the organised attack switches it off).
// Attack and defend also end a running march, so they hold after it.
void GiveOrder(Attackordefend& flags, Order order);

}  // namespace sl
