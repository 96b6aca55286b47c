/*
 * Builds the three order buttons, puts a mark at each, and hands both sets to an OrderMarker added
 * to the HUD. A tap first tells that marker the change is the player's and then gives the order to
 * the flags on `manager`; the marker later reads the same flags to colour the buttons.
 */
#include "scenes/order_bar.h"

#include <string>

#include "battle/attackordefend.h"
#include "platform/ui/line_layout.h"
#include "scenes/order_marker.h"
#include "scenes/ui_build.h"
#include "units/give_order.h"

namespace sl {

namespace {

struct OrderButton {
  const char* name;
  const char* icon;
  Order order;
};
// The row order is also the index OrderMarker uses: 0 attack, 1 defend, 2 organised attack.
// Reordering here alone would light the wrong button.
constexpr OrderButton kOrders[3] = {{"attack", "ui/icons/attack.svg", Order::Attack},
                                    {"defend", "ui/icons/defend.svg", Order::Defend},
                                    {"organised attack", "ui/icons/organised_attack.svg", Order::OrganisedAttack}};

}  // namespace

OrderBar BuildOrderBar(eng::GameObject& hud, eng::ObjectHandle manager) {
  eng::World& w = hud.world();
  OrderBar bar;
  auto& marker = hud.add<OrderMarker>();
  marker.manager = manager;
  // Right-aligned: the last order sits in the corner.
  eng::LineLayout row = eng::LineLayout::Row({-24 - 2 * 160, -44}, 160);
  for (size_t i = 0; i < 3; ++i) {
    const OrderButton& o = kOrders[i];
    const eng::Vec2 at = row.next();
    const eng::ObjectHandle bar_owner = hud.handle();
    eng::Button& b = ui::IconButton(hud, o.name, o.icon, {1, 1}, {140, 140}, at, [&w, manager, bar_owner, order = o.order] {
      if (auto* mark = w.get<OrderMarker>(bar_owner)) mark->PlayerChose();
      if (auto* flags = w.get<Attackordefend>(manager)) GiveOrder(*flags, order);
    });
    // The mark is 20 narrower than its button, so shifting it 10 left centres it.
    eng::GameObject& mark = ui::Node(hud, std::string(o.name) + " mark", {1, 1}, {120, 14}, {at.x - 10, -20});
    mark.add<eng::Image>("", ui::kGold);
    bar.buttons[i] = marker.buttons[i] = b.object().handle();
    bar.marks[i] = marker.marks[i] = mark.handle();
  }
  return bar;
}

}  // namespace sl
