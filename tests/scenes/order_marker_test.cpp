// The order bar: an order the battle takes up by itself pulses its button; one the
// player taps does not.
#include <gtest/gtest.h>

#include "battle/attackordefend.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/order_bar.h"
#include "scenes/order_marker.h"
#include "scenes/ui_build.h"
#include "support/world_steps.h"
#include "units/give_order.h"

namespace {

using sltest::Frames;
using sltest::Seconds;

struct OrderBarWorld : ::testing::Test {
  eng::World w{7};
  eng::GameObject& manager = w.create("Match Manager");
  sl::Attackordefend& flags = manager.add<sl::Attackordefend>();
  eng::GameObject& hud = sl::ui::Canvas(w, "HUD", 0);
  sl::OrderBar bar = sl::BuildOrderBar(hud, manager.handle());
  sl::OrderMarker& marker = *hud.get<sl::OrderMarker>();

  OrderBarWorld() {
    w.echo_log = false;
    flags.attack = true;
    w.flush_awake();
    Frames(w, 2);
  }
  eng::Button& button(int i) { return *w.get<eng::Button>(bar.buttons[size_t(i)]); }
  eng::Vec2 size(int i) { return w.get<eng::RectTransform>(bar.buttons[size_t(i)])->size; }
  void tap(int i) {
    button(i).on_click();
    Frames(w, 1);
  }
};

TEST_F(OrderBarWorld, TheBlockTurningToAttackPulsesTheAttackButtonOnly) {
  const eng::Vec2 rest = size(0);
  tap(2);  // the player's organised attack: no pulse
  EXPECT_FALSE(marker.Pulsing());
  EXPECT_EQ(size(2).x, rest.x);
  // The block meets the enemy and takes up the attack by itself.
  sl::GiveOrder(flags, sl::Order::Attack);
  Frames(w, 12);  // a quarter of the first swell
  EXPECT_TRUE(marker.Pulsing());
  EXPECT_GT(size(0).x, rest.x);
  EXPECT_FALSE(w.get(bar.marks[2])->active_self());
  Seconds(w, sl::OrderMarker::kPulseSeconds);
  EXPECT_FALSE(marker.Pulsing());
  EXPECT_EQ(size(0).x, rest.x);
  EXPECT_EQ(size(0).y, rest.y);
  EXPECT_EQ(button(0).color, eng::Color::rgb(0xFFE08A));
  // Tapping defend and attack again is the player's doing.
  tap(1);
  tap(0);
  EXPECT_FALSE(marker.Pulsing());
}

}  // namespace
