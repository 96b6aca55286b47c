/*
 * Passes all three flags on each order, at most one of them true, so the previous order can't
 * linger; the march is stood down last.
 */
#include "units/give_order.h"

#include "battle/scropts_manager.h"
#include "platform/core/object.h"
#include "units/isanyonemoving.h"

namespace sl {

void GiveOrder(Attackordefend& flags, Order order) {
  flags.SetAttack(order == Order::Attack);
  flags.SetDefend(order == Order::Defend);
  flags.SetorganisedAttack(order == Order::OrganisedAttack);
  if (auto* manager = flags.object().get<ScroptsManager>()) manager->enabled = true;
  if (order != Order::OrganisedAttack) StandDownMarch(flags.object());
}

}  // namespace sl
