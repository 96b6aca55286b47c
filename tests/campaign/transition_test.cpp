// The persistent covers: one of each class survives, loads happen after the
// frame that asks, and two covers never load two scenes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "campaign/flagposition.h"
#include "campaign/sing.h"
#include "campaign/singelton.h"
#include "campaign/song.h"
#include "campaign/transition_state.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "scenes/transition_templates.h"
#include "support/world_steps.h"

namespace {

struct Covers : ::testing::Test {
  std::unique_ptr<eng::KvStore> kv = eng::KvStore::in_memory();
  sl::PrefsStore prefs{*kv};
  eng::World w{5};
  std::vector<int> loads;

  Covers() {
    w.echo_log = false;
    w.provide<sl::PrefsStore>(&prefs);
    // Every scene places both covers, as the real menus do.
    for (int i = 0; i <= 16; ++i)
      w.register_scene(i, "scene " + std::to_string(i), [](eng::World& world) {
        sl::SimpleTransition(world);
        sl::CloudTransition(world);
        world.create("scenery");
      });
    w.load_scene_now(0);
    w.scene_loaded.push_back([this](eng::World& world) { loads.push_back(world.active_scene()); });
  }
  void frames(int n) { sltest::Frames(w, n); }
  sl::Singelton& simple() { return *w.find_first<sl::Singelton>(); }
  sl::Sing& cloud() { return *w.find_first<sl::Sing>(); }
};

TEST_F(Covers, OneOfEachClassSurvivesAndKeepsItsFields) {
  simple().next = 7;
  eng::ObjectHandle first = simple().object().handle();
  w.load_scene_now(3);
  int singeltons = 0, sings = 0;
  w.for_each<sl::Singelton>([&](sl::Singelton&) { ++singeltons; });
  w.for_each<sl::Sing>([&](sl::Sing&) { ++sings; });
  EXPECT_EQ(singeltons, 1);
  EXPECT_EQ(sings, 1);
  EXPECT_EQ(simple().object().handle(), first);
  EXPECT_EQ(simple().next, 7);
  // A Song beside them is a class of its own and persists too.
  auto& song = w.create("third cover").add<sl::Song>();
  w.flush_awake();
  EXPECT_TRUE(song.object().persistent());
}

TEST_F(Covers, SimpleCoverLoadsItsNextAfterTheFrameThatAsksAndUncovers) {
  // At the end of the frame that asks, the old scene still stands with the load pending.
  std::vector<std::pair<int, int>> asked;  // (active, pending)
  w.frame_end.push_back([&](eng::World& world) {
    if (world.pending_scene() >= 0) asked.push_back({world.active_scene(), world.pending_scene()});
  });
  sl::StartSimpleTransition(w, 14);
  EXPECT_TRUE(sl::TransitionRunning(w));
  int frame = 0;
  while (loads.empty() && frame < 200) {
    w.frame();
    ++frame;
  }
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 14}}));
  EXPECT_EQ(loads, std::vector<int>{14});
  EXPECT_GT(frame, 10);  // not a cut: the curtain comes down first
  EXPECT_TRUE(sl::TransitionRunning(w));  // and lifts in the new scene
  frames(120);
  EXPECT_FALSE(sl::TransitionRunning(w));
  EXPECT_EQ(simple().Controller()->current_state(), "idle");
  EXPECT_EQ(loads, std::vector<int>{14});
}

TEST_F(Covers, CloudCoverStartsTheLevelBeforeTheMapsCurrentLevel) {
  cloud().currentLevel = 6;  // five levels open on the map
  cloud().Controller()->SetBool(sl::kTransitioning, true);
  frames(200);
  EXPECT_EQ(loads, std::vector<int>{5});
  EXPECT_EQ(cloud().currentLevel, 5);
}

TEST_F(Covers, OutOfMapStopsOnlyTheSingelton) {
  simple().outOfMap = true;
  simple().currentLevel = 4;
  simple().loadlevel();
  w.frame();
  EXPECT_TRUE(loads.empty());
  cloud().outOfMap = true;
  cloud().currentLevel = 4;
  cloud().loadlevel();
  w.frame();
  EXPECT_EQ(loads, std::vector<int>{3});
}

TEST_F(Covers, TheMenuMusicStopsBeforeABattle) {
  eng::GameObject& music = w.create("menu music");
  music.set_tag("music player");
  w.set_persistent(music);
  w.frame();
  cloud().currentLevel = 2;
  cloud().loadlevel();
  EXPECT_FALSE(music.active_self());
}

TEST_F(Covers, TwoCoversNeverLoadTwoScenes) {
  struct Case {
    const char* what;
    int gap;  // frames between the two requests
  };
  for (Case c : {Case{"same frame", 0}, Case{"next frame", 1}, Case{"while covered", 25}, Case{"while lifting", 45}}) {
    SCOPED_TRACE(c.what);
    loads.clear();
    w.load_scene_now(0);
    loads.clear();
    frames(2);
    sl::StartSimpleTransition(w, 16);
    frames(c.gap);
    cloud().currentLevel = 4;
    cloud().Controller()->SetBool(sl::kTransitioning, true);
    frames(300);
    EXPECT_EQ(loads, std::vector<int>{16});
    EXPECT_FALSE(sl::TransitionRunning(w));
  }
}

TEST_F(Covers, ARequestWhileACoverPlaysIsSwallowed) {
  sl::StartSimpleTransition(w, 15);
  frames(40);  // loaded, the curtain lifting
  ASSERT_EQ(loads, std::vector<int>{15});
  sl::StartSimpleTransition(w, 2);
  frames(300);
  EXPECT_EQ(loads, std::vector<int>{15});
}

}  // namespace
