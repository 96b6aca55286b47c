// The main menu: the first-run guard, the progress pictures, the difficulty
// highlight, the way to the map, and progress kept across starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "base/prefs_keys.h"
#include "campaign/open_and_close.h"
#include "campaign/pause_until_close.h"
#include "campaign/singelton.h"
#include "campaign/transition_state.h"
#include "campaign_fixture.h"
#include "economy/daily_reward.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "support/temp_dir.h"

namespace {

using sltest::CampaignWorld;

struct Menu : CampaignWorld {
  std::string picture(eng::ObjectHandle h) {
    eng::GameObject* o = w->get(h);
    return o ? o->get<eng::Image>()->art : "";
  }
};

TEST_F(Menu, FullResetRunsOnTheFirstStartOnly) {
  prefs().SetInt("Energy", 9);
  w->load_scene_now(0);
  EXPECT_EQ(prefs().GetInt("Progress Loss"), 1);
  EXPECT_EQ(prefs().GetInt("Gems"), 60);
  EXPECT_EQ(prefs().GetInt("maxEnergy"), 24);
  EXPECT_EQ(prefs().GetString("lv0insane"), "false");
  EXPECT_EQ(prefs().GetInt("Energy"), 9);
  EXPECT_TRUE(shown("story chart"));

  // A campaign played since: coming back to the menu keeps it.
  prefs().SetInt("Gems", 12);
  prefs().SetString("lv1", "true");
  prefs().SetString("level0", "Gold");
  prefs().SetInt("Coins", 300);
  w->load_scene_now(16);
  w->load_scene_now(0);
  frames(2);
  EXPECT_EQ(prefs().GetInt("Gems"), 12);
  EXPECT_EQ(prefs().GetString("lv1"), "true");
  EXPECT_EQ(prefs().GetString("level0"), "Gold");
  EXPECT_EQ(prefs().GetInt("Coins"), 300);
  EXPECT_FALSE(shown("story chart"));
}

TEST_F(Menu, TheFirstStoryIsTheOnlyDialogUntilItCloses) {
  prefs().SetInt("Energy", 9);
  w->load_scene_now(0);
  frames(3);
  EXPECT_TRUE(shown("story chart"));
  std::vector<sl::DailyReward*> rewards;
  w->find_all(rewards, true);
  ASSERT_EQ(rewards.size(), 1u);
  eng::GameObject* daily = &rewards[0]->object();
  EXPECT_FALSE(daily->active_in_hierarchy());
  EXPECT_EQ(prefs().GetInt("Energy"), 9);
  press_escape();  // closes the story
  frames(2);
  EXPECT_FALSE(shown("story chart"));
  EXPECT_TRUE(daily->active_in_hierarchy());
  EXPECT_EQ(prefs().GetInt("Energy"), 32);  // the first refill, now in sight
}

// Only a store that has never been played is reset: a marker of another kind or
// value, or a store that had rows when the game started, keeps every level.
TEST_F(Menu, AnyStoredMarkerKeepsTheCampaign) {
  const std::function<void(sl::PrefsStore&)> markers[] = {
      [](sl::PrefsStore& p) { p.SetString("Progress Loss", "1"); },
      [](sl::PrefsStore& p) { p.SetFloat("Progress Loss", 1.0f); },
      [](sl::PrefsStore& p) { p.SetInt("Progress Loss", 2); },
      [](sl::PrefsStore& p) { p.SetInt("Progress Loss", 0); },
  };
  for (std::size_t i = 0; i < std::size(markers); ++i) {
    SCOPED_TRACE(i);
    sl::GameSession game;
    game.open_in_memory(3);
    game.world().echo_log = false;
    markers[i](game.prefs());
    game.prefs().SetString("lv3", "true");
    game.prefs().SetInt("Coins", 5000);
    game.world().load_scene_now(0);
    game.world().frame();
    EXPECT_EQ(game.prefs().GetString("lv3"), "true");
    EXPECT_EQ(game.prefs().GetInt("Coins"), 5000);
    EXPECT_EQ(game.prefs().GetInt("Gems"), 0);
  }
}

TEST_F(Menu, AStoreWithRowsAtStartIsNotReset) {
  TempDir dir;
  {
    eng::OpenResult played = eng::KvStore::open(dir.path());
    ASSERT_TRUE(played.ok());
    played.store->set_int("Coins", 5000);  // no marker at all, as an older save may be
  }
  sl::AppOptions options;
  options.data_dir = dir.path().string();
  sl::GameSession game;
  std::string error;
  ASSERT_TRUE(game.open(options, error)) << error;
  game.world().echo_log = false;
  game.world().load_scene_now(0);
  game.world().frame();
  EXPECT_EQ(game.prefs().GetInt("Coins"), 5000);
  EXPECT_FALSE(game.prefs().HasKey("Progress Loss"));
}

TEST_F(Menu, ASecondStartOfTheGameKeepsTheProgress) {
  TempDir dir;
  sl::AppOptions options;
  options.data_dir = dir.path().string();
  {
    sl::GameSession first;
    std::string error;
    ASSERT_TRUE(first.open(options, error)) << error;
    first.world().echo_log = false;
    first.world().load_scene_now(0);
    first.prefs().SetInt("Gems", 7);
    first.prefs().SetString("lv2", "true");
    first.world().frame();  // the frame's changes reach the file
  }
  {
    sl::GameSession second;
    std::string error;
    ASSERT_TRUE(second.open(options, error)) << error;
    second.world().echo_log = false;
    second.world().load_scene_now(0);
    second.world().frame();
    EXPECT_EQ(second.prefs().GetInt("Gems"), 7);
    EXPECT_EQ(second.prefs().GetString("lv2"), "true");
    EXPECT_EQ(second.prefs().GetInt("Progress Loss"), 1);
  }
}

TEST_F(Menu, ProgressPicturesFollowTheStoredLevelsWithinTheirList) {
  struct Case {
    int normal, insane;
    const char *normal_art, *insane_art;
    bool normal_won_all = false, insane_won_all = false;  // level 13 won
  };
  const Case cases[] = {
      {-1, 5, "ui/progress_0.svg", "ui/progress_0.svg"},   // a fresh normal map shows the first for both
      {3, 0, "ui/progress_3.svg", "ui/progress_0.svg"},
      {2, -1, "ui/progress_2.svg", "ui/progress_0.svg"},   // the insane map's -1 too
      {40, 13, "ui/progress_13.svg", "ui/progress_13.svg"},  // past the list: the last
      // Level 13 open but not won, then won: the map's count stops at 12 either way.
      {12, 12, "ui/progress_12.svg", "ui/progress_12.svg"},
      {12, 12, "ui/progress_13.svg", "ui/progress_12.svg", true, false},
      {12, 7, "ui/progress_12.svg", "ui/progress_13.svg", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.normal_art) + " " + c.insane_art);
    prefs().SetInt("Progress Loss", 1);
    prefs().SetInt("currentLevel", c.normal);
    prefs().SetInt("currentLevelinsane", c.insane);
    prefs().SetString("lv13", c.normal_won_all ? "true" : "false");
    prefs().SetString("lv13insane", c.insane_won_all ? "true" : "false");
    w->load_scene_now(0);
    frames(1);
    auto* menu = find<sl::OpenAndClose>();
    EXPECT_EQ(picture(menu->normal), c.normal_art);
    EXPECT_EQ(picture(menu->intense), c.insane_art);
  }
}

TEST_F(Menu, DifficultyHighlightFollowsTheStoredChoice) {
  w->load_scene_now(0);
  auto* diff = find<sl::PauseUntilClose>();
  auto lit = [&](eng::ObjectHandle h) { return w->get(h)->active_self(); };
  frames(2);
  // None chosen yet: that plays as normal, and normal is lit.
  EXPECT_TRUE(lit(diff->normal));
  EXPECT_FALSE(lit(diff->hard));
  EXPECT_FALSE(lit(diff->insane));
  diff->HardDifficulty();
  EXPECT_FLOAT_EQ(prefs().GetFloat("Difficulty"), 1.2f);
  EXPECT_TRUE(lit(diff->hard));
  // A value stored elsewhere lights its choice from the frame after it is read.
  prefs().SetFloat("Difficulty", 1.8f);
  frames(2);
  EXPECT_TRUE(lit(diff->insane));
  EXPECT_FALSE(lit(diff->hard));
  // Inside a battle the scene's own highlight stays.
  diff->inGame = true;
  prefs().SetFloat("Difficulty", 0.6f);
  frames(2);
  EXPECT_TRUE(lit(diff->insane));
  EXPECT_FALSE(lit(diff->normal));
}

TEST_F(Menu, LoadMapSetsTheTowerDivisorAndGoesToTheMapBehindTheCurtain) {
  w->load_scene_now(0);
  frames(1);
  auto* menu = find<sl::OpenAndClose>();
  menu->setGameMode("insane");
  menu->LoadMap(2);
  EXPECT_EQ(prefs().GetInt("mode"), 2);
  EXPECT_EQ(sl::GameMode(prefs()), "insane");
  EXPECT_EQ(find<sl::Singelton>()->next, 16);
  seconds(1);
  EXPECT_EQ(w->active_scene(), 16);
}

TEST_F(Menu, EscapeClosesThePanelOnTopThenNothingOnTheMenuItself) {
  w->load_scene_now(0);
  frames(1);
  auto* menu = find<sl::OpenAndClose>();
  press_escape();  // the story first
  EXPECT_FALSE(shown("story chart"));
  menu->OpenOptions();
  menu->OpenAreUsure();
  press_escape();
  EXPECT_FALSE(shown("erase panel"));
  EXPECT_TRUE(shown("options panel"));
  press_escape();
  EXPECT_FALSE(shown("options panel"));
  menu->Mode();
  menu->setGameMode("");
  menu->IntenseCanvas();
  EXPECT_TRUE(shown("difficulty"));
  press_escape();
  EXPECT_FALSE(shown("difficulty"));
  EXPECT_TRUE(shown("main buttons"));
  press_escape();
  frames(60);
  EXPECT_EQ(w->active_scene(), 0);
  EXPECT_FALSE(sl::TransitionRunning(*w));
}

TEST_F(Menu, EraseConquestsClearsTheCurrentModeAndReloadsTheMenu) {
  w->load_scene_now(0);
  prefs().SetString("game mode", "insane");
  prefs().SetString("lv3insane", "true");
  prefs().SetString("level2insane", "silver");
  prefs().SetFloat("ThisLevelTime3insane", 80);
  prefs().SetString("lv3", "true");
  int loads = 0;
  w->scene_loaded.push_back([&](eng::World&) { ++loads; });
  find<sl::OpenAndClose>()->EraseConquests();
  w->frame();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(w->active_scene(), 0);
  EXPECT_EQ(prefs().GetString("lv3insane"), "false");
  EXPECT_EQ(prefs().GetString("level2insane"), "");
  EXPECT_FLOAT_EQ(prefs().GetFloat("ThisLevelTime3insane"), 80);
  EXPECT_EQ(prefs().GetString("lv3"), "true");
}

}  // namespace
