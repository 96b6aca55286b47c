// What the battle tells a player who is busy elsewhere: the tower under attack, and
// stars that have stopped growing.
#include <gtest/gtest.h>

#include "support/world_steps.h"

#include "audio/audio_fixture.h"
#include "audio/game_clips.h"
#include "base/refusal_shake.h"
#include "battle/gtower.h"
#include "battle/stars_display.h"
#include "battle/stars_full_notice.h"
#include "battle/tower_alarm.h"
#include "platform/ui/ui_query.h"

namespace {

struct BattleWarnings : sltest::SoundWorld {
  BattleWarnings() {
    w->load_scene_now(2);
    frames(2);
  }
  void tap(std::string_view name) { ASSERT_TRUE(sltest::TapNamed(*w, name)) << name; }
};

TEST_F(BattleWarnings, ABlowOnTheTowerFlashesItsBarAndSoundsTheHornAtMostEverySixSeconds) {
  auto* tower = w->find_first<sl::Gtower>();
  auto* alarm = w->find_first<sl::TowerAlarm>();
  ASSERT_TRUE(tower && alarm);
  EXPECT_FALSE(alarm->flashing());
  tower->SetHealth(10);
  frames(1);
  EXPECT_TRUE(alarm->flashing());
  EXPECT_EQ(heard(sl::clip::kBattleHorn), 1u);
  seconds(2);
  EXPECT_FALSE(alarm->flashing());
  tower->SetHealth(10);  // 2 s after the first: no second horn yet
  frames(1);
  EXPECT_EQ(heard(sl::clip::kBattleHorn), 1u);
  seconds(4.5);
  tower->SetHealth(10);
  frames(1);
  EXPECT_EQ(heard(sl::clip::kBattleHorn), 2u);
}

// A long press on a power button names the power and buys nothing; a tap buys.
TEST_F(BattleWarnings, ALongPressNamesAPowerAndATapBuysIt) {
  session.prefs().SetInt("Energy", 100);
  auto at = eng::ui::TapPoint(*w, "dragon");
  ASSERT_TRUE(at);
  auto& in = w->input();
  in.pointer_down = in.pointer_held = true;
  in.pointer_pixels = *at;
  w->frame();
  in.pointer_down = false;
  seconds(0.7);
  EXPECT_EQ(eng::ui::TextOf(*w, "power name"), "Dragon: burns the enemy");
  in.pointer_held = false;
  in.pointer_up = true;
  w->frame();
  in.pointer_up = false;
  frames(2);
  EXPECT_EQ(session.prefs().GetInt("Energy"), 100);
  EXPECT_FALSE(w->find_with_tag("Dragon"));
  seconds(3);
  EXPECT_FALSE(eng::ui::TextOf(*w, "power name"));  // the tag goes by itself
  tap("dragon");
  frames(2);
  EXPECT_LT(session.prefs().GetInt("Energy"), 100);
  // Called: told at once, with a roar, though it flies in a few seconds later.
  EXPECT_EQ(eng::ui::TextOf(*w, "power name"), "The dragon is on its way!\nThe next costs 20");
  EXPECT_EQ(heard(sl::clip::kDragonRoarLow), 1u);
}

// A coin item the balance cannot reach shakes its button and buzzes, and takes nothing.
TEST_F(BattleWarnings, ARefusedCoinItemShakesItsButton) {
  session.prefs().SetInt("Coins", 400);  // double speed takes 350 but needs 450
  session.prefs().SetInt("DoubleTime", 0);
  tap("shop");
  tap("shop coins");
  tap("double speed buy");
  EXPECT_EQ(session.prefs().GetInt("DoubleTime"), 0);
  EXPECT_EQ(session.prefs().GetInt("Coins"), 400);
  auto* shake = w->find_by_name("double speed buy")->get<sl::RefusalShake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->Shaking());
  EXPECT_EQ(heard(sl::clip::kRefused), 1u);
}

TEST_F(BattleWarnings, FullStarsGlowAndATapOnThemSaysWhy) {
  auto* notice = w->find_first<sl::StarsFullNotice>();
  auto* stars = w->find_first<sl::StarsDisplay>();
  ASSERT_TRUE(notice && stars);
  EXPECT_FALSE(notice->full());
  EXPECT_FALSE(eng::ui::TextOf(*w, "stars note"));
  stars->star = 6;
  frames(2);
  EXPECT_TRUE(notice->full());
  EXPECT_NE(w->find_by_name("stars full glow"), nullptr);
  tap("stars tap");
  EXPECT_EQ(eng::ui::TextOf(*w, "stars note"), "Stars stop at 6:\nspend them on fighters");
  seconds(3.5);
  EXPECT_FALSE(eng::ui::TextOf(*w, "stars note"));
}

}  // namespace
