/*
 * Drives the local advert service through a small world, frame by frame, and checks what its
 * listener hears, what card goes on screen and how the service settings are read. Initialize makes
 * placements ready, Show starts one, and the outcome reaches the listener as an event. The world
 * polls the service, so a test runs frames before it looks for an event. The settings test needs
 * no world: it hands the loader a lookup function in place of the real environment. The last test
 * builds its own world because the card's look goes in through the service's constructor.
 */
#include "platform/services/local_advert_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/services/advert_card.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_query.h"
#include "support/world_steps.h"

namespace {

using eng::AdvertResult;

// Turns each callback into one line of text, such as "finished video Skipped", so a test can match
// event, placement and result together. The views are copied into strings because they are read
// after the callback has returned.
struct Heard : eng::AdvertListener {
  std::vector<std::string> events;
  void OnAdvertReady(std::string_view p) override { events.push_back("ready " + std::string(p)); }
  void OnAdvertError(std::string_view m) override { events.push_back("error " + std::string(m)); }
  void OnAdvertStarted(std::string_view p) override { events.push_back("started " + std::string(p)); }
  void OnAdvertFinished(std::string_view p, AdvertResult r) override {
    events.push_back("finished " + std::string(p) + " " + eng::ResultName(r));
  }
  // Matches the whole line. The list is not cleared, so this answers for the test so far and not
  // for the last frame alone.
  bool has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

// Members are built in the order they are declared, so the world must come before the service that
// is constructed from it.
struct LocalAdverts : ::testing::Test {
  eng::World w{3};
  eng::LocalAdvertService ads{w};
  Heard heard;
  int clicks = 0;

  LocalAdverts() {
    w.echo_log = false;
    w.pollers.push_back([this](eng::World& world) { ads.Poll(world); });
    ads.AddListener(heard);
    // A scene with a button under where the card will be.
    auto build = [this](eng::World& world) {
      eng::GameObject& canvas = world.create("hud");
      canvas.add<eng::Canvas>();
      eng::GameObject& b = world.create("fire", &canvas);
      eng::RectTransform::place(b, {0.5f, 0.5f}, {400, 200});
      b.add<eng::Button>("Fire", [this] { ++clicks; });
    };
    // Both scenes share the builder, so there is still a fire button to tap after the change from
    // scene 1 to scene 2.
    w.register_scene(1, "one", build);
    w.register_scene(2, "two", build);
    w.load_scene_now(1);
  }
  void frames(int n) { sltest::Frames(w, n); }
  // ASSERT_TRUE ends just this helper when the tap fails; the calling test is marked failed but
  // runs on.
  void tap(std::string_view name) { ASSERT_TRUE(sltest::TapNamed(w, name)) << name; }
  // Looked up afresh on each call, and null when no card is up, so a test need not hold a pointer
  // to a card that has gone.
  eng::GameObject* card() const { return w.find_by_name("advert card"); }
};

TEST_F(LocalAdverts, PlaysFiveRealSecondsThroughAFrozenGameAndAScene) {
  ads.Initialize("3418271", true);
  frames(1);
  EXPECT_TRUE(heard.has("ready video"));
  EXPECT_TRUE(heard.has("ready rewardedVideo"));
  ASSERT_TRUE(ads.IsReady("rewardedVideo"));
  // Stops game time, so the advert can reach its end below only by counting real time.
  w.set_time_scale(0);
  ads.Show("rewardedVideo");
  // Asked for in the same handler: the card outlives the scene.
  w.load_scene(2);
  // One advert at a time: while the rewarded one is up, the other placement is not ready either.
  EXPECT_FALSE(ads.IsReady("video"));
  frames(1);
  EXPECT_EQ(w.active_scene(), 2);
  EXPECT_TRUE(heard.has("started rewardedVideo"));
  ASSERT_NE(card(), nullptr);
  // Every tap is the card's while it shows.
  tap("fire");
  EXPECT_EQ(clicks, 0);
  // At 60 frames a second five seconds take 300 frames. With the frames already run this stops
  // just short of that, and two more cross it.
  frames(296);
  EXPECT_FALSE(heard.has("finished rewardedVideo Finished"));
  frames(2);
  EXPECT_TRUE(heard.has("finished rewardedVideo Finished"));
  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(ads.IsReady("video"));
  tap("fire");
  EXPECT_EQ(clicks, 1);
}

TEST_F(LocalAdverts, OutsideTestModeOnlyTheRewardedAdvertIsHeld) {
  ads.Initialize("3418271", false);
  frames(1);
  EXPECT_FALSE(heard.has("ready video"));
  EXPECT_TRUE(heard.has("ready rewardedVideo"));
  EXPECT_FALSE(ads.IsReady("video"));
  // Showing a placement that is not ready still gives a result, Failed, so a caller waiting for
  // the end gets its answer.
  ads.Show("video");
  frames(1);
  EXPECT_TRUE(heard.has("finished video Failed"));
  EXPECT_EQ(card(), nullptr);
  ASSERT_TRUE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo");
  frames(1);
  EXPECT_TRUE(heard.has("started rewardedVideo"));
}

TEST_F(LocalAdverts, SkipComesAtTwoSeconds) {
  ads.Initialize("3418271", true);
  frames(1);
  ads.Show("video");
  frames(60);
  EXPECT_FALSE(eng::ui::TapPoint(w, "skip advert"));
  // A direct call this early must be ignored too. Had it ended the advert, there would be no skip
  // button to tap 60 frames later.
  card()->get<eng::AdvertCard>()->Skip();
  frames(60);
  ASSERT_TRUE(eng::ui::TapPoint(w, "skip advert"));
  tap("skip advert");
  frames(1);
  EXPECT_TRUE(heard.has("finished video Skipped"));
  EXPECT_FALSE(heard.has("finished video Finished"));
  EXPECT_EQ(card(), nullptr);
}

TEST_F(LocalAdverts, FailuresAreReported) {
  // Before initialising, and with no id, nothing is ready.
  ads.Show("video");
  ads.Initialize("", true);
  frames(1);
  EXPECT_TRUE(heard.has("finished video Failed"));
  EXPECT_TRUE(heard.has("error no advert game id"));
  EXPECT_FALSE(ads.IsReady("video"));
  ads.Initialize("3418271", true);
  ads.Show("banner");
  frames(1);
  EXPECT_TRUE(heard.has("finished banner Failed"));
  // A card taken away fails its advert.
  ads.Show("video");
  frames(1);
  w.destroy(*card());
  frames(2);
  EXPECT_TRUE(heard.has("finished video Failed"));
  // A listener removed hears nothing more.
  ads.RemoveListener(heard);
  // Counted after the removal, so a single further event would change the size.
  size_t n = heard.events.size();
  ads.Show("video");
  frames(1);
  EXPECT_EQ(heard.events.size(), n);
}

TEST(ServiceSettings, EnvironmentOverridesTheDefaults) {
  auto env = [](std::vector<std::pair<const char*, const char*>> vars) {
    // Holds its own copy of the pairs, so the lookup outlives the call that made it. Null stands
    // for a variable that is not set.
    return [vars](const char* name) -> const char* {
      for (auto& [k, v] : vars)
        if (std::string(k) == name) return v;
      return nullptr;
    };
  };
  eng::ServiceSettings defaults = eng::LoadServiceSettings(env({}));
  EXPECT_EQ(defaults.advertPlayStoreId.size(), 7u);
  EXPECT_EQ(defaults.advertAppStoreId.size(), 7u);
  // A well-formed id replaces the default and "no" turns test mode off, while an id with stray
  // characters and a switch that reads "maybe" leave their defaults in place.
  eng::ServiceSettings s = eng::LoadServiceSettings(env({{"SIEGELINE_ADVERT_PLAY_STORE_ID", "1234567"},
                                                         {"SIEGELINE_ADVERT_APP_STORE_ID", "12; rm -rf"},
                                                         {"SIEGELINE_ADVERT_TEST_MODE", "no"},
                                                         {"SIEGELINE_ADVERT_TARGET_PLAY_STORE", "maybe"}}));
  EXPECT_EQ(s.advertPlayStoreId, "1234567");
  EXPECT_EQ(s.advertAppStoreId, defaults.advertAppStoreId);
  EXPECT_FALSE(s.advertTestMode);
  EXPECT_EQ(s.advertTargetPlayStore, defaults.advertTargetPlayStore);
  // The time service: none unless given, and only a web address is taken.
  EXPECT_TRUE(defaults.timeServiceUrl.empty());
  for (auto [given, kept] : {std::pair{"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
                             {"https://time.example/now", "https://time.example/now"},
                             {"file:///etc/passwd", ""},
                             {"http://a b/", ""}}) {
    EXPECT_EQ(eng::LoadServiceSettings(env({{"SIEGELINE_TIME_SERVICE_URL", given}})).timeServiceUrl, kept) << given;
  }
}

}  // namespace

namespace {

// The card's words and colours are the caller's; the note follows the placement.
TEST(LocalAdvertCard, ShowsTheLookItIsGiven) {
  eng::World w{3};
  w.echo_log = false;
  eng::AdvertCardLook look;
  look.test_kind = "Trial";
  look.title = "Title";
  look.rewarded_note = "for a reward";
  look.interstitial_note = "in between";
  look.skip = "Onwards";
  look.ink = eng::Color::rgb(0x123456);
  eng::LocalAdvertService ads{w, look};
  w.pollers.push_back([&ads](eng::World& world) { ads.Poll(world); });
  w.register_scene(1, "one", [](eng::World&) {});
  w.load_scene_now(1);
  ads.Initialize("1", true);
  w.frame();
  auto label = [&w](const char* name) -> const eng::Label* {
    eng::GameObject* o = w.find_by_name(name);
    return o ? o->get<eng::Label>() : nullptr;
  };
  // Both placements run on one service, so the first card has to be gone before the second Show.
  for (std::string_view placement : {eng::kRewardedPlacement, eng::kInterstitialPlacement}) {
    ads.Show(placement);
    w.frame();
    const eng::Label* kind = label("advert kind");
    const eng::Label* title = label("advert title");
    const eng::Label* note = label("advert note");
    eng::GameObject* card = w.find_by_name("advert card");
    ASSERT_TRUE(kind && title && note && card) << placement;
    EXPECT_EQ(kind->text, "Trial");
    EXPECT_EQ(title->text, "Title");
    EXPECT_EQ(title->color, look.ink);
    EXPECT_EQ(note->text, placement == eng::kRewardedPlacement ? "for a reward" : "in between");
    // Drops the wait, so the skip button is there on the next frame and the Skip below is obeyed.
    card->get<eng::AdvertCard>()->skip_after = 0;
    w.frame();
    eng::GameObject* skip = w.find_by_name("skip advert");
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->get<eng::Button>()->text, "Onwards");
    card->get<eng::AdvertCard>()->Skip();
    for (int i = 0; i < 3; ++i) w.frame();
    ASSERT_EQ(w.find_by_name("advert card"), nullptr);
  }
}

}  // namespace
