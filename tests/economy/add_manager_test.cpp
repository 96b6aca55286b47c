#include "economy/add_manager.h"

#include "base/prefs_keys.h"
#include "battle/battle_fixture.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/scropts_manager.h"
#include "economy/clesan_map.h"
#include "economy/map_rewards.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/services/scripted_advert_service.h"
#include "platform/ui/label.h"
#include "scenes/battle_links_wiring.h"

namespace {

using eng::AdvertResult;

// A battle of level 2 won at normal difficulty, its reward label showing 100, with
// the advert controllers the test adds; the map is a stand-in scene.
struct Adverts : sltest::BattleWorld {
  eng::ScriptedAdvertService ads;
  sl::ScroptsManager* manager = nullptr;
  eng::AudioSource* music = nullptr;
  eng::AudioListener* ears = nullptr;

  Adverts() {
    w.provide<eng::AdvertService>(&ads);
    w.pollers.push_back([this](eng::World& world) { ads.Poll(world); });
    w.register_scene(2, "battle", [](eng::World&) {});
    w.register_scene(16, "map", [](eng::World&) {});
    w.load_scene_now(2);
    prefs.SetFloat("Difficulty", 0.6f);
    eng::GameObject& camera = w.create("camera");
    camera.add<eng::Camera>();
    ears = &camera.add<eng::AudioListener>();
    music = &camera.add<eng::AudioSource>("music");
  }

  void battle() {
    eng::GameObject& m = w.create("match manager");
    eng::GameObject& label = w.create("reward", &m);
    label.add<eng::Label>("100");
    manager = &m.add<sl::ScroptsManager>();
    manager->links = sl::GameBattleLinks();
    manager->medal = "bronze";
    manager->levelIndex = 2;
    manager->_XP = 1;
    manager->txt = label.handle();
    w.create("clock").add<sl::EnemyResourceSysteme>();
  }
  sl::AddManager& controller(bool uWon, bool storeadd = false, bool inMap = false) {
    auto& a = w.create("panel").add<sl::AddManager>();
    a.uWon = uWon;
    a.storeadd = storeadd;
    a.inMap = inMap;
    return a;
  }
  // `by` shows an advert, which ends so; its events arrive at the next frame's start.
  void end(sl::AddManager& by, std::string_view placement, AdvertResult r) {
    ads.ready.insert(std::string(placement));
    if (placement == "video") by.PlayInterstitialAdd();
    else by.PlayrewardedVideoAdd();
    ads.Finish(placement, r);
    frames(1);
  }
  // The controllers go before the service they listen to (the world outlives this fixture).
  ~Adverts() override { w.load_scene_now(16); }
  bool won() const { return prefs.GetString("lv2") == "true"; }
  // The map asked for, or already loaded.
  bool leaving() const { return w.pending_scene() == 16 || w.active_scene() == 16; }
};

TEST_F(Adverts, WinPanelRows) {
  struct Case {
    const char* placement;
    AdvertResult result;
    int coins;  // -1: no win recorded
    bool leaves;
  } cases[] = {
      {"rewardedVideo", AdvertResult::Finished, 200, true},
      {"rewardedVideo", AdvertResult::Skipped, 100, true},
      {"rewardedVideo", AdvertResult::Failed, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " " + eng::ResultName(c.result));
    w.load_scene_now(2);
    prefs.SetString("lv2", "");
    prefs.SetString("level1", "");
    prefs.SetInt("Coins", 0);
    battle();
    auto& a = controller(true);
    frames(2);
    end(a, c.placement, c.result);
    EXPECT_EQ(won(), c.coins >= 0);
    EXPECT_EQ(prefs.GetInt("Coins"), c.coins < 0 ? 0 : c.coins);
    if (c.coins >= 0) {
      EXPECT_EQ(prefs.GetString("level1"), "bronze");
    }
    EXPECT_EQ(leaving(), c.leaves);
  }
}

TEST_F(Adverts, ContinueLeavesAndRecordsWithOrWithoutAnInterstitial) {
  battle();
  auto& a = controller(true);
  frames(2);
  a.PlayInterstitialAdd();
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_TRUE(won());
  EXPECT_EQ(prefs.GetInt("Coins"), 100);
  EXPECT_TRUE(leaving());
  frames(1);

  w.load_scene_now(2);
  battle();
  auto& loss = controller(false);
  ads.ready.insert("video");
  frames(2);
  prefs.SetString("lv2", "");
  loss.PlayInterstitialAdd();
  EXPECT_EQ(ads.shown, std::vector<std::string>{"video"});
  EXPECT_FALSE(won());
  EXPECT_TRUE(leaving());
}

TEST_F(Adverts, AnOfferPanelsAdvertConcernsOnlyItsOwnController) {
  for (AdvertResult r : {AdvertResult::Failed, AdvertResult::Skipped, AdvertResult::Finished}) {
    SCOPED_TRACE(eng::ResultName(r));
    w.load_scene_now(2);
    prefs.SetInt("Coins", 0);
    battle();
    auto& rewards = w.create("rewards").add<sl::mapRewards>();
    controller(true);
    controller(false);
    auto& shop = controller(false, true, true);
    frames(2);
    rewards.Setcoins(true);
    end(shop, "rewardedVideo", r);
    // No win recorded, the battle goes on, and only a watched advert pays.
    EXPECT_FALSE(won());
    EXPECT_FALSE(leaving());
    EXPECT_EQ(prefs.GetInt("Coins"), r == AdvertResult::Finished ? 180 : 0);
  }
  // A mark left by a skip is not paid by the win panel's double coins.
  w.load_scene_now(2);
  prefs.SetInt("Coins", 0);
  battle();
  auto& rewards = w.create("rewards").add<sl::mapRewards>();
  auto& win = controller(true);
  controller(false);
  auto& shop = controller(false, true, true);
  frames(2);
  rewards.Setgems(true);
  end(shop, "rewardedVideo", AdvertResult::Skipped);
  end(win, "rewardedVideo", AdvertResult::Finished);
  EXPECT_EQ(prefs.GetInt("Coins"), 200);
  EXPECT_EQ(prefs.GetInt("Gems"), 0);
}

TEST_F(Adverts, TwoControllersOnTheWinPanelPayTheCoinsOnce) {
  battle();
  auto& a = controller(true);
  controller(true);
  frames(2);
  end(a, "rewardedVideo", AdvertResult::Finished);
  EXPECT_EQ(prefs.GetInt("Coins"), 200);
  EXPECT_EQ(prefs.GetInt("_XP"), 1);
}

TEST_F(Adverts, ADestroyedControllerHearsNothingMore) {
  battle();
  auto& a = controller(true);
  frames(2);
  EXPECT_EQ(ads.listener_count(), 1u);
  w.destroy(a.object());
  // Gone at once, before the object is removed at the end of the frame.
  ads.Finish("rewardedVideo", AdvertResult::Finished);
  frames(1);
  EXPECT_FALSE(won());
  EXPECT_EQ(ads.listener_count(), 0u);
  // A scene load removes the controllers of the old scene.
  controller(true);
  frames(2);
  w.load_scene_now(16);
  EXPECT_EQ(ads.listener_count(), 0u);
}

TEST_F(Adverts, SoundGoesOffWhileAnAdvertPlaysAndComesBack) {
  battle();
  auto& a = controller(false);
  ads.ready.insert("rewardedVideo");
  frames(2);
  EXPECT_EQ(ads.initializations, 1);
  a.PlayrewardedVideoAdd();
  frames(1);
  EXPECT_FALSE(music->enabled());
  EXPECT_FALSE(ears->enabled());
  // No reward marked and not on a win panel: only the sound comes back.
  ads.Finish("rewardedVideo", AdvertResult::Finished);
  frames(1);
  EXPECT_TRUE(music->enabled());
  EXPECT_TRUE(ears->enabled());
  EXPECT_FALSE(won());
  EXPECT_FALSE(leaving());
  EXPECT_EQ(prefs.GetInt("Gems"), 0);
}

TEST_F(Adverts, MarkedRewards) {
  auto& marks = w.create("rewards").add<sl::mapRewards>();
  auto& map = w.create("map").add<sl::ClesanMap>();
  map.inMap = true;
  auto& a = controller(false, true);
  frames(2);

  // The map raises the cap to 32, and never lowers a bought one.
  for (int cap : {24, 40, 64}) {
    prefs.SetInt("maxEnergy", cap);
    marks.Setenergy(true);
    end(a, "rewardedVideo", AdvertResult::Finished);
    EXPECT_EQ(prefs.GetInt("maxEnergy"), std::max(cap, 32));
    EXPECT_FALSE(marks.Getenergy());
  }
  prefs.SetString("game mode", "insane");
  marks.Setcoins(true);
  end(a, "rewardedVideo", AdvertResult::Finished);
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 180);
  EXPECT_EQ(prefs.GetInt("Coins"), 0);
  // Gems first, and the other marks are cleared with it.
  marks.Setgems(true);
  marks.Setcoins(true);
  end(a, "rewardedVideo", AdvertResult::Finished);
  EXPECT_EQ(prefs.GetInt("Gems"), 15);
  EXPECT_EQ(prefs.GetInt("Coinsinsane"), 180);
  EXPECT_FALSE(marks.Getcoins());
  // Skipped: nothing, and the mark stays.
  marks.Setgems(true);
  end(a, "rewardedVideo", AdvertResult::Skipped);
  EXPECT_EQ(prefs.GetInt("Gems"), 15);
  EXPECT_TRUE(marks.Getgems());
}

TEST_F(Adverts, BattleEnergyRewardRisesByTwoUpToTheCap) {
  battle();
  auto& marks = w.create("rewards").add<sl::mapRewards>();
  auto& a = controller(false, true, true);
  frames(2);
  struct Case {
    int stored, cap, after;
  } cases[] = {{23, 24, 24}, {10, 24, 12}, {10, 0, 12}, {30, 24, 30}};
  for (const Case& c : cases) {
    prefs.SetInt("Energy", c.stored);
    prefs.SetInt("maxEnergy", c.cap);
    marks.Setenergy(true);
    end(a, "rewardedVideo", AdvertResult::Finished);
    EXPECT_EQ(prefs.GetInt("Energy"), c.after) << c.stored << " of " << c.cap;
  }
}

}  // namespace
