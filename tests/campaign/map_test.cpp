// The campaign map: unlocks, medals and the flag from the stored keys, the
// level start, the erase, the back key, and a switch of game mode.
#include <gtest/gtest.h>

#include <string>

#include "base/prefs_keys.h"
#include "base/refusal_shake.h"
#include "base/tags.h"
#include "campaign/doubled_coins_notice.h"
#include "campaign/flagposition.h"
#include "campaign/levelmanager.h"
#include "campaign/levels_text.h"
#include "campaign/map_level_button.h"
#include "campaign/medals.h"
#include "campaign/sing.h"
#include "campaign_fixture.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"

namespace {

using sltest::CampaignWorld;

struct Map : CampaignWorld {
  // Slots count from 0, so slot 0 is level 1. LevelKey picks the key for the stored mode, so a
  // test that wants insane slots sets "game mode" first. Slots are only switched on here: a second
  // call in one test keeps those of the first.
  void open(std::initializer_list<int> unlocked_slots) {
    prefs().SetInt("Progress Loss", 1);
    for (int slot : unlocked_slots) prefs().SetString(sl::LevelKey(prefs(), "lv", slot), "true");
    w->load_scene_now(16);
    frames(2);  // the cloud reads the map's count from the second frame
  }
  // Looked up anew on each call, since a reload replaces the map's objects. The scene must be
  // loaded first, because the result of find is dereferenced unchecked.
  sl::Flagposition& map() { return *find<sl::Flagposition>(); }
  eng::Vec3 anchor(int level) { return named("anchor " + std::to_string(level))->transform().position(); }
  void expect_flag_at(int level) {
    eng::Vec3 flag = map().transform().position();
    EXPECT_NEAR(flag.x, anchor(level).x + 0.14f, 1e-5f);
    EXPECT_NEAR(flag.y, anchor(level).y + 0.196f, 1e-5f);
  }
};

// The two counts differ: the stored currentLevel is the newest open slot, 0 for level 1, while the
// map's field is one past the level under the flag, 2 for level 1.
TEST_F(Map, AFreshModeOpensLevelOneAtOnce) {
  prefs().SetString("lv0", "false");
  open({});
  EXPECT_EQ(prefs().GetString("lv0"), "true");
  EXPECT_TRUE(named("1")->compare_tag(sl::tags::kUnlocked));
  expect_flag_at(1);
  EXPECT_EQ(prefs().GetInt("currentLevel"), 0);
  EXPECT_EQ(map().currentLevel, 2);
}

TEST_F(Map, UnlocksShowFromTheStoredKeys) {
  open({0, 1, 2, 5});  // slot 5 without 3 and 4: each button reads its own key
  for (int level = 1; level <= 13; ++level) {
    SCOPED_TRACE(level);
    // Slots 0, 1, 2 and 5 are levels 1, 2, 3 and 6.
    bool open_level = level <= 3 || level == 6;
    eng::GameObject* spot = named(std::to_string(level));
    EXPECT_EQ(spot->get<sl::Levelmanager>()->unlocked, open_level);
    EXPECT_EQ(spot->compare_tag(sl::tags::kUnlocked), open_level);
    EXPECT_EQ(shown(std::to_string(level) + " locked"), !open_level);
  }
  // Locking a key again does not take an open level away while the map stands.
  prefs().SetString("lv2", "false");
  frames(1);
  EXPECT_TRUE(named("3")->get<sl::Levelmanager>()->unlocked);
}

TEST_F(Map, MedalsShowOnEveryLevelTheLastOneToo) {
  prefs().SetString("level0", "bronze");
  prefs().SetString("level1", "silver");
  prefs().SetString("level2", "Gold");
  prefs().SetString("level3", "gold");  // not the medal's spelling
  prefs().SetString("level12", "Gold");
  // Slot 12, level 13, stays locked here: its medal must show whether or not the level is open.
  open({0, 1, 2, 3});
  struct Case {
    int level;
    const char* art;
    float sx, sy;
  };
  // Medal art has a larger scale than the plain button, so both must change together. Level 4's
  // "gold" misses the exact spelling and level 5 has no medal, so both keep the plain pair.
  const Case cases[] = {{1, "ui/level_button_bronze.svg", 0.04f, 0.066f}, {2, "ui/level_button_silver.svg", 0.04f, 0.066f},
                        {3, "ui/level_button_gold.svg", 0.04f, 0.066f},   {4, "ui/level_button.svg", 0.02f, 0.04f},
                        {5, "ui/level_button.svg", 0.02f, 0.04f},         {13, "ui/level_button_gold.svg", 0.04f, 0.066f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    eng::GameObject* spot = named(std::to_string(c.level));
    EXPECT_EQ(spot->get<eng::Sprite>()->art, c.art);
    EXPECT_FLOAT_EQ(spot->transform().local_scale.x, c.sx);
    EXPECT_FLOAT_EQ(spot->transform().local_scale.y, c.sy);
  }
}

TEST_F(Map, TheFlagStandsAtTheNewestLevelOrTheChosenOne) {
  open({0, 1, 2});
  EXPECT_EQ(map().currentLevel, 4);
  expect_flag_at(3);
  EXPECT_EQ(prefs().GetInt("currentLevel"), 2);
  // A tap on level 1 chooses it: the flag moves, the stored count stays.
  named("1")->get<sl::MapLevelButton>()->OnTap();
  frames(1);
  EXPECT_EQ(map().currentLevel, 2);
  expect_flag_at(1);
  EXPECT_EQ(prefs().GetInt("currentLevel"), 2);
  // A locked level refuses: the flag and the choice stay, and its cover shakes
  // back to where it stood.
  eng::GameObject* cover = named("5 locked");
  // Read before the tap, as the shake moves the cover: three frames later it must be off this x,
  // and sixty more must bring it back.
  const float rest = cover->transform().local_position().x;
  named("5")->get<sl::MapLevelButton>()->OnTap();
  frames(3);
  EXPECT_EQ(map().currentLevel, 2);
  expect_flag_at(1);
  EXPECT_TRUE(cover->get<sl::RefusalShake>()->Shaking());
  EXPECT_NE(cover->transform().local_position().x, rest);
  frames(60);
  EXPECT_FALSE(cover->get<sl::RefusalShake>()->Shaking());
  EXPECT_FLOAT_EQ(cover->transform().local_position().x, rest);
}

TEST_F(Map, PlayFillsTheEnergyToTheCapAndStartsTheChosenLevel) {
  // Play raises the energy to the cap but never lowers it, and a cap of 0 or less counts as 24:
  // cap -5 with 3 stored gives 24, cap 40 gives 40.
  struct Case {
    int stored_cap, before, energy;
  };
  // A daily refill of 32 over a cap of 24 is kept.
  for (Case c : {Case{0, 3, 24}, Case{-5, 3, 24}, Case{40, 3, 40}, Case{24, 32, 32}}) {
    SCOPED_TRACE(c.stored_cap);
    prefs().SetInt("maxEnergy", c.stored_cap);
    prefs().SetInt("Energy", c.before);
    open({0, 1, 2, 3, 4});
    // Five open levels put the map's count at 6 and the cloud takes it over; the scene it loads is
    // one less, 5.
    EXPECT_EQ(find<sl::Sing>()->currentLevel, 6);
    map().PlayNextLevel();
    EXPECT_EQ(prefs().GetInt("Energy"), c.energy);
    seconds(2.5);  // covered, loaded and uncovered
    EXPECT_EQ(w->active_scene(), 5);
  }
  // Slots 3 and 4 are still stored as open from the loop, so level 5 is the newest. The choice of
  // 3 must win over it, and it means level 2, hence scene 2.
  open({0, 1, 2});
  map().SetCurrentLevel(3);
  // Gives the cloud a frame to read the choice before Play starts the level.
  frames(1);
  map().PlayNextLevel();
  seconds(2.5);
  EXPECT_EQ(w->active_scene(), 2);
}

TEST_F(Map, ErasingTheInsaneCampaignKeepsTheNormalOne) {
  prefs().SetString("game mode", "insane");
  prefs().SetString("lv1", "true");
  prefs().SetString("level0", "Gold");
  prefs().SetInt("Coins", 500);
  prefs().SetInt("Coinsinsane", 200);
  prefs().SetInt("ArrowRain", 3);
  prefs().SetString("level0insane", "silver");
  // The mode is already insane, so these slots go to lv0insane, lv1insane and lv2insane; the lv1
  // set above belongs to the normal campaign.
  open({0, 1, 2});
  map().LooseProg();
  frames(2);
  // Scene 16 is active before and after the erase, so this alone does not prove the reload; the
  // reopened level 1 below does.
  EXPECT_EQ(w->active_scene(), 16);
  EXPECT_EQ(prefs().GetString("lv1insane"), "false");
  EXPECT_EQ(prefs().GetString("level0insane"), "");
  EXPECT_EQ(prefs().GetString("lv0insane"), "true");  // the reloaded map opens level 1 again
  EXPECT_EQ(prefs().GetInt("Coinsinsane"), 0);
  // ArrowRain carries no mode suffix, yet an insane erase clears it too.
  EXPECT_EQ(prefs().GetInt("ArrowRain"), 0);
  EXPECT_EQ(prefs().GetString("lv1"), "true");
  EXPECT_EQ(prefs().GetString("level0"), "Gold");
  EXPECT_EQ(prefs().GetInt("Coins"), 500);
  EXPECT_FALSE(map().custom);
}

TEST_F(Map, ASwitchOfModeChangesEveryPerModeReaderAtOnce) {
  prefs().SetString("level0", "Gold");
  prefs().SetInt("swordmanLevel", 2);
  prefs().SetInt("dragonLevelinsane", 4);
  prefs().SetString("level0insane", "bronze");
  open({0, 1});
  auto* levels = find<sl::LevelsText>();
  // The field is the stored level plus one: 2 reads as 3, and a missing key as 1. After the switch
  // it follows the insane keys, where a stored 4 gives 5.
  EXPECT_EQ(levels->swordL, 3);
  EXPECT_EQ(levels->dragonL, 1);
  EXPECT_EQ(named("1")->get<eng::Sprite>()->art, "ui/level_button_gold.svg");
  prefs().SetString("game mode", "insane");
  // One frame without a reload must be enough, so a reader that kept the mode or its keys from
  // scene load would fail here.
  frames(1);
  EXPECT_EQ(levels->swordL, 1);
  EXPECT_EQ(levels->dragonL, 5);
  EXPECT_EQ(named("1")->get<eng::Sprite>()->art, "ui/level_button_bronze.svg");
  EXPECT_EQ(prefs().GetString("lv0insane"), "true");
  EXPECT_EQ(prefs().GetInt("currentLevelinsane"), 1);  // both open buttons still count
  EXPECT_EQ(prefs().GetInt("currentLevel"), 1);
}

TEST_F(Map, StoredUpgradeLevelsOutOfRangeShowWithinOneToFive) {
  // Stored plus one, held within 1 to 5: 0 shows 1, 4 shows 5, 99 shows 5 and -3 shows 1. The
  // largest int is here because adding one to it before limiting it would overflow.
  const std::pair<int, int> cases[] = {{2147483647, 5}, {99, 5}, {-2147483647 - 1, 1}, {-3, 1}, {4, 5}, {0, 1}};
  open({0});
  auto* levels = find<sl::LevelsText>();
  for (auto [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    prefs().SetInt("swordmanLevel", stored);
    prefs().SetInt("dragonLevel", stored);
    frames(1);
    EXPECT_EQ(levels->swordL, shown);
    EXPECT_EQ(levels->dragonL, shown);
    EXPECT_EQ(w->get(levels->sword)->get<eng::Label>()->text, std::to_string(shown));
  }
}

TEST_F(Map, EscapeClosesAPanelThenLeavesForTheMenu) {
  open({0});
  auto* first = named("1")->get<sl::Levelmanager>();
  // Credits open over settings, so each press must close just the top panel, and only a press with
  // no panel left may leave the map.
  first->ShowSettingsMenu();
  first->OpenCredits();
  press_escape();
  EXPECT_FALSE(shown("map credits panel"));
  EXPECT_TRUE(shown("settings panel"));
  press_escape();
  EXPECT_FALSE(shown("settings panel"));
  EXPECT_EQ(w->active_scene(), 16);
  press_escape();
  press_escape();  // a second press while the curtain falls changes nothing
  seconds(1.5);
  EXPECT_EQ(w->active_scene(), 0);
}

}  // namespace

namespace {

TEST_F(Map, DoubledCoinsAreConfirmedOnceOnArrival) {
  prefs().SetInt("doubledCoinsNotice", 200);
  open({0});
  ASSERT_TRUE(shown("doubled coins notice"));
  EXPECT_EQ(named("doubled coins text")->get<eng::Label>()->text, "Coins doubled: +200");
  // Zeroed as soon as the notice appears, not when it closes, so leaving the map early cannot
  // bring it back.
  EXPECT_EQ(prefs().GetInt("doubledCoinsNotice"), 0);
  // The extra 0.1 seconds steps past the end of the showing time rather than onto it.
  seconds(sl::DoubledCoinsNotice::kShownSeconds + 0.1);
  EXPECT_FALSE(shown("doubled coins notice"));
  // The next visit says nothing.
  open({0});
  EXPECT_FALSE(shown("doubled coins notice"));
}

}  // namespace
