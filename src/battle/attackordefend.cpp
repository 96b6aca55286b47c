/*
 * Turns an order, given directly or by operation name, into the three flags. Each flag is set by
 * comparison with the order, so exactly one is true afterwards.
 */
#include "battle/attackordefend.h"

#include "battle/scropts_manager.h"
#include "platform/core/object.h"
#include "units/isanyonemoving.h"

namespace sl {

bool Attackordefend::Invoke(std::string_view operation) {
  if (operation == "OrderAttack") GiveOrder(*this, Order::Attack);
  else if (operation == "OrderDefend") GiveOrder(*this, Order::Defend);
  else if (operation == "OrderOrganisedAttack") GiveOrder(*this, Order::OrganisedAttack);
  else return false;
  // An unknown name returned false above and left the flags unchanged.
  return true;
}

void GiveOrder(Attackordefend& flags, Order order) {
  flags.SetAttack(order == Order::Attack);
  flags.SetDefend(order == Order::Defend);
  flags.SetorganisedAttack(order == Order::OrganisedAttack);
  // Any order also enables the match manager behaviour if it was off.
  if (auto* manager = flags.object().get<ScroptsManager>()) manager->enabled = true;
  if (order != Order::OrganisedAttack) StandDownMarch(flags.object());
}

}  // namespace sl
