// Winning a real battle and leaving through its win panel, adverts included.
#include <gtest/gtest.h>

#include "support/world_steps.h"

#include <string>

#include "battle/destroytower.h"
#include "platform/core/world.h"
#include "platform/ui/ui_query.h"
#include "support/session_test.h"

namespace {

struct WinPanel : sltest::SessionTest {
  WinPanel() : SessionTest(5) {}

  void SetUp() override {
    // A stand-in for the campaign map.
    w->register_scene(16, "map stand-in", [](eng::World& world) { world.create("map stand-in"); });
    session.prefs().SetString("game mode", "");
    session.prefs().SetInt("mode", 1);
    session.prefs().SetFloat("Difficulty", 0.6f);
  }
  void tap(std::string_view name) { ASSERT_TRUE(sltest::TapNamed(*w, name)) << name; }
  // The enemy tower brought down, and the frozen win panel waiting.
  void win(int level) {
    w->load_scene_now(level);
    frames(30);
    auto* tower = w->find_first<sl::Destroytower>();
    ASSERT_NE(tower, nullptr);
    tower->health = 0;
    frames(2 * 60 + 4 * 60 + 5);
    ASSERT_EQ(w->time_scale(), 0.0f);
    ASSERT_TRUE(eng::ui::TapPoint(*w, "continue"));
  }
  std::string str(const char* key) { return std::string(session.prefs().GetString(key)); }
};

TEST_F(WinPanel, DoubleCoinsWatchedToTheEndRecordsTheWinAndGoesToTheMap) {
  win(1);
  session.prefs().SetInt("Coins", 50);
  tap("double coins");
  frames(1);
  EXPECT_NE(w->find_by_name("advert card"), nullptr);
  EXPECT_EQ(w->active_scene(), 1);
  // The card counts real seconds while the battle stays frozen.
  frames(5 * 60);
  EXPECT_EQ(w->active_scene(), 16);
  EXPECT_NE(w->find_by_name("map stand-in"), nullptr);
  EXPECT_EQ(w->find_by_name("advert card"), nullptr);
  EXPECT_EQ(str("lv1"), "true");
  EXPECT_EQ(str("level0"), "bronze");
  EXPECT_EQ(session.prefs().GetInt("Coins"), 50 + 2 * 100);
  EXPECT_EQ(session.prefs().GetInt("doubledCoinsNotice"), 2 * 100);  // for the map to confirm
  EXPECT_EQ(session.prefs().GetInt("_XP"), 1);
  EXPECT_GT(session.prefs().GetFloat("time"), 6.0f);
}

// The local advert service holds no interstitial outside its test mode: nothing
// interrupts the way from a won battle to the map.
TEST_F(WinPanel, ContinueRecordsAtOnceAndNoAdvertInterrupts) {
  win(2);
  tap("continue");
  EXPECT_EQ(w->active_scene(), 16);
  EXPECT_EQ(str("lv2"), "true");
  EXPECT_EQ(session.prefs().GetInt("Coins"), 120);
  frames(2);
  EXPECT_EQ(w->find_by_name("advert card"), nullptr);
}

TEST_F(WinPanel, DoubleCoinsSkippedRecordsTheWinWithItsCoins) {
  win(1);
  tap("double coins");
  frames(60);
  EXPECT_FALSE(eng::ui::TapPoint(*w, "skip advert"));
  frames(60);
  tap("skip advert");
  frames(1);
  EXPECT_EQ(w->active_scene(), 16);
  EXPECT_EQ(str("lv1"), "true");
  EXPECT_EQ(session.prefs().GetInt("Coins"), 100);
}

// While the card is up the back key is the card's: nothing before skipping is
// allowed, a skip after; the win panel under it is never pressed.
TEST_F(WinPanel, BackKeyDuringTheDoubleCoinsAdvertBelongsToTheCard) {
  win(1);
  session.prefs().SetInt("Coins", 50);
  tap("double coins");
  auto escape = [&] {
    w->input().keys_down.push_back(eng::Key::Escape);
    w->frame();
  };
  frames(30);
  escape();
  frames(1);
  EXPECT_EQ(w->active_scene(), 1);
  EXPECT_NE(w->find_by_name("advert card"), nullptr);
  EXPECT_EQ(str("lv1"), "");
  frames(2 * 60);
  escape();
  frames(1);
  EXPECT_EQ(w->active_scene(), 16);
  EXPECT_EQ(w->find_by_name("advert card"), nullptr);
  EXPECT_EQ(str("lv1"), "true");
  EXPECT_EQ(session.prefs().GetInt("Coins"), 50 + 100);
}

TEST_F(WinPanel, TheLastLevelOnlyLeavesAndPaysNoCoins) {
  win(13);
  EXPECT_FALSE(eng::ui::TapPoint(*w, "double coins"));
  tap("continue");
  EXPECT_EQ(w->active_scene(), 16);
  EXPECT_EQ(str("lv13"), "true");
  EXPECT_EQ(str("level12"), "bronze");
  EXPECT_EQ(session.prefs().GetInt("Coins"), 0);
  EXPECT_EQ(w->find_by_name("advert card"), nullptr);
}

}  // namespace
