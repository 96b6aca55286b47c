#include "app/window_app.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/ui/ui_query.h"
#include "support/temp_dir.h"

namespace sl {
namespace {

// How often this thread has given up the CPU of its own accord: a sleep or a
// wait for input does, a preemption (a busy machine) does not count.
long voluntary_switches() {
  rusage use{};
  getrusage(RUSAGE_THREAD, &use);
  return use.ru_nvcsw;
}

// A window on SDL's dummy driver whose remembered size and art cache live in a
// folder of the test's own.
class WindowFrames : public ::testing::Test {
 protected:
  WindowFrames() {
    for (auto [name, value] : {std::pair{"XDG_CONFIG_HOME", dir.path().c_str()}, {"XDG_CACHE_HOME", dir.path().c_str()},
                               {"SIEGELINE_ASSET_DIR", SIEGELINE_ASSET_DIR}}) {
      const char* v = std::getenv(name);
      saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
      setenv(name, value, 1);
    }
    session.open_in_memory(1);
    session.world().echo_log = false;
    options.width = 320;
    options.height = 180;
  }
  ~WindowFrames() override {
    app.reset();
    for (auto& [name, value] : saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  void open() {
    int code = -1;
    app = WindowApp::open(session, options, code);
    ASSERT_TRUE(app) << "exit code " << code;
  }

  // The desktop's services, but a quit the test may answer as a host that
  // cannot exit does.
  HostServices services() {
    HostServices s = DesktopServices();
    s.quit = [this](eng::World&) {
      ++quits;
      return quit_exits;
    };
    return s;
  }

  TempDir dir;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  int quits = 0;
  bool quit_exits = true;
  GameSession session{services()};
  AppOptions options;
  std::unique_ptr<WindowApp> app;
};

TEST_F(WindowFrames, NoFrameWaitsEvenWhenNothingChangesOnScreen) {
  options.scene = 14;
  open();
  // This screen stands still after its first frame: the desktop's loop would
  // wait for input there. A frame that slept or waited itself would give up
  // the CPU at least once.
  constexpr int kFrames = 60;
  double now = 1000.0;
  for (int i = 0; i < 5; ++i, now += app->budget()) ASSERT_TRUE(app->frame(now));  // the art is loaded
  bool seen_still = false;
  const long before = voluntary_switches();
  for (int i = 0; i < kFrames; ++i) {
    ASSERT_TRUE(app->frame(now));
    seen_still = seen_still || app->still();
    now += app->budget();
  }
  const long switches = voluntary_switches() - before;
  EXPECT_TRUE(seen_still);
  EXPECT_LT(switches, kFrames / 4);
  EXPECT_EQ(app->frames(), kFrames + 5);
  EXPECT_EQ(app->finish(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "siegeline" / "window.conf"));
}

TEST_F(WindowFrames, TheWorldStepsByTheHostsClock) {
  open();
  eng::World& world = session.world();
  ASSERT_TRUE(app->frame(50.0));
  EXPECT_FLOAT_EQ(world.time().unscaled_delta_time, eng::Time::kFixedStep);  // no clock before the first
  ASSERT_TRUE(app->frame(50.025));
  EXPECT_NEAR(world.time().unscaled_delta_time, 0.025, 1e-5);
  ASSERT_TRUE(app->frame(60.0));  // a stall: held to the longest step
  EXPECT_FLOAT_EQ(world.time().unscaled_delta_time, eng::Time::kMaxFrame);
  world.request_quit();
  EXPECT_FALSE(app->frame(60.02));
  EXPECT_FALSE(app->frame(60.04));  // over stays over
  EXPECT_EQ(app->frames(), 4);
}

TEST_F(WindowFrames, AHiddenPageIsAWindowThatLostFocusAndItsReturnAddsNoTime) {
  options.scene = 1;
  open();
  eng::World& world = session.world();
  double now = 10.0;
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(app->frame(now += 1.0 / 60));
  ASSERT_FALSE(eng::ui::Shown(world, "pause window"));
  app->host_visible(false);
  app->host_visible(true);  // no frame ran in between, as in a page
  const auto clock = world.time().unscaled_time;
  ASSERT_TRUE(app->frame(now += 5));
  EXPECT_EQ(world.time().unscaled_time, clock);
  EXPECT_TRUE(eng::ui::Shown(world, "pause window"));
  EXPECT_EQ(world.time_scale(), 0);
  ASSERT_TRUE(app->frame(now += 1.0 / 60));
  EXPECT_NEAR(world.time().unscaled_delta_time, 1.0 / 60, 1e-5);  // then the host's clock again
}

TEST_F(WindowFrames, AHostThatCannotExitAnswersTheQuitAndPlaysOn) {
  open();
  eng::World& world = session.world();
  ASSERT_TRUE(app->frame(1.0));
  quit_exits = false;
  world.request_quit();
  EXPECT_TRUE(app->frame(1.02));
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(world.quit_requested());
  EXPECT_TRUE(app->frame(1.04));
  EXPECT_EQ(quits, 1);
  quit_exits = true;
  world.input().quit = true;  // the window's close button
  EXPECT_FALSE(app->frame(1.06));
  EXPECT_EQ(quits, 2);
}

TEST(HostServices, TheSessionsStoreTakesTheHostsHook) {
  TempDir dir;
  int calls = 0;
  HostServices services = DesktopServices();
  services.after_commit = [&](eng::KvStore&) { ++calls; };
  GameSession game(services);
  AppOptions options;
  options.data_dir = dir.path().string();
  std::string error;
  ASSERT_TRUE(game.open(options, error)) << error;
  game.world().echo_log = false;
  const std::uint64_t at_open = game.store().transactions();
  const int calls_at_open = calls;
  game.store().set_int("Coins", 5);
  game.world().frame(eng::Time::kFixedStep);  // the frame's end commits
  game.world().frame(eng::Time::kFixedStep);  // nothing changed
  EXPECT_EQ(calls - calls_at_open, 1);
  EXPECT_EQ(std::uint64_t(calls), game.store().transactions());
  EXPECT_GE(game.store().transactions(), at_open + 1);
}

TEST_F(WindowFrames, AScriptPlaysOneFrameACallAndEndsTheRun) {
  const std::filesystem::path script = dir.path() / "menu.script";
  for (const auto& [text, code] : {std::pair{"frames 3\nexpect scene 0\n", 0}, {"frames 2\nexpect scene 5\n", 1}}) {
    std::ofstream(script) << text;
    options.script = script.string();
    open();
    int calls = 0;
    double now = 0;
    while (app->frame(now += 1.0 / 60)) ++calls;
    EXPECT_EQ(calls + 1, app->frames()) << text;  // the last frame ends it
    EXPECT_EQ(app->finish(), code) << text;
    app.reset();
  }
}

TEST_F(WindowFrames, WhatCannotStartSaysSoWithItsCode) {
  const std::filesystem::path missing = dir.path() / "no.script";
  const struct {
    int scene;
    std::string script;
    int code;
  } cases[] = {{99, "", 2}, {0, missing.string(), 2}};
  for (const auto& c : cases) {
    options.scene = c.scene;
    options.script = c.script;
    int code = -1;
    EXPECT_EQ(WindowApp::open(session, options, code), nullptr);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(WindowFrames, RunForSecondsStopsAtTheHostsTime) {
  options.seconds = 0.5;
  open();
  double now = 10.0;
  int frames = 0;
  while (app->frame(now)) {
    ++frames;
    now += 0.125;
  }
  EXPECT_EQ(frames, 4);
}

}  // namespace
}  // namespace sl
