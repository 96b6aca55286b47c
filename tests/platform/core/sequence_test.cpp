/*
 * Steps a World frame by frame and checks on which frame its waiting coroutines resume. The
 * behaviours here start their Run coroutine in Start, and it leaves counts or frame numbers that
 * the test reads after a known number of frames. A plain frame() advances a sixtieth of a second,
 * which the expected counts rest on. A last test covers the ranges of Random.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace {

using eng::Behaviour;
using eng::GameObject;
using eng::Sequence;
using eng::World;

struct Clock : Behaviour {
  int ticks = 0;
  int updates = 0;
  void Start() override { StartSequence(Run()); }
  void Update() override { ++updates; }
  // Counts before it waits, so the first tick falls in the frame that runs Start.
  Sequence Run() {
    for (;;) {
      ++ticks;
      co_await eng::WaitForSeconds(1);
    }
  }
};

TEST(Sequence, ClockCountsOneAtOnceThenEverySecond) {
  World w;
  auto& c = w.create("clock").add<Clock>();
  w.flush_awake();
  w.frame();
  EXPECT_EQ(c.ticks, 1);
  // Starts at 1 because one frame has already run. Tick 60 is due 59 s after the first frame, on
  // frame 3541, and tick 61 on frame 3601, so a wait that lost even one frame would show here.
  for (int i = 1; i < 3600; ++i) w.frame();
  EXPECT_EQ(c.ticks, 60);  // 3600 frames = 60 s after the first frame began
  w.frame();
  EXPECT_EQ(c.ticks, 61);
}

TEST(Sequence, RunsOnWhileItsBehaviourIsDisabled) {
  World w;
  auto& c = w.create("clock").add<Clock>();
  w.flush_awake();
  w.frame();
  // Stops Update but not the sequence: over 121 frames the ticks fall on frames 1, 61 and 121.
  c.enabled = false;
  for (int i = 0; i < 120; ++i) w.frame();
  EXPECT_EQ(c.updates, 1);
  EXPECT_EQ(c.ticks, 3);
}

struct Waiter : Behaviour {
  double seconds;
  bool realtime = false;
  // Stays -1 until the wait is over.
  int frames_waited = -1;
  explicit Waiter(double s, bool rt = false) : seconds(s), realtime(rt) {}
  void Start() override { StartSequence(Run()); }
  Sequence Run() {
    uint64_t began = world().time().frame;
    if (realtime)
      co_await eng::WaitForSecondsRealtime(seconds);
    else
      co_await eng::WaitForSeconds(seconds);
    frames_waited = int(world().time().frame - began);
  }
};

TEST(Sequence, WaitsEndOnTheFrameTheTimeIsReached) {
  struct Case {
    double seconds;
    bool realtime;
    float time_scale;
    int frames;
  } cases[] = {
      {2, false, 1, 120},
      {0, false, 1, 1},   // a zero wait resumes next frame, never in the same one
      {-1, false, 1, 1},
      {1, false, 2, 30},  // game time runs twice as fast
      {1, true, 0, 60},   // real time runs on while frozen
  };
  for (const Case& k : cases) {
    World w;
    w.set_time_scale(k.time_scale);
    auto& s = w.create("w").add<Waiter>(k.seconds, k.realtime);
    w.flush_awake();
    // The limit makes a wait that never ends fail the check instead of hanging; the longest case
    // needs 120 frames.
    for (int i = 0; i < 200 && s.frames_waited < 0; ++i) w.frame();
    EXPECT_EQ(s.frames_waited, k.frames) << k.seconds << " s at scale " << k.time_scale;
  }
}

TEST(Sequence, GameTimeWaitStopsWhileFrozen) {
  World w;
  w.set_time_scale(0);
  auto& s = w.create("w").add<Waiter>(0.5);
  w.flush_awake();
  // At normal speed 0.5 s would be over in 30 frames.
  for (int i = 0; i < 100; ++i) w.frame();
  EXPECT_EQ(s.frames_waited, -1);
}

struct SelfStopper : Behaviour {
  bool deactivate;
  int after = 0;
  explicit SelfStopper(bool d) : deactivate(d) {}
  void Start() override { StartSequence(Run()); }
  Sequence Run() {
    co_await eng::NextFrame();
    if (deactivate)
      object().SetActive(false);
    else
      StopAllSequences();
    ++after;  // the frame is still alive until this resume returns
    co_await eng::NextFrame();
    ++after;
  }
};

TEST(Sequence, StoppingItselfFromInsideIsSafe) {
  for (bool deactivate : {false, true}) {
    World w;
    auto& s = w.create("s").add<SelfStopper>(deactivate);
    w.flush_awake();
    for (int i = 0; i < 5; ++i) w.frame();
    // The resume that stops the sequence still runs on to its next co_await, giving one increment;
    // the second is never reached.
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(w.scheduler().running_count(), 0u);
  }
}

TEST(Sequence, EndsWithItsObject) {
  World w;
  GameObject& o = w.create("clock");
  auto& c = o.add<Clock>();
  w.flush_awake();
  w.frame();
  EXPECT_EQ(w.scheduler().sequences_of(o.handle()), 1u);
  w.destroy(o);
  // Checked with no frame in between: destroying the object ends its sequences at once.
  EXPECT_EQ(w.scheduler().running_count(), 0u);
  (void)c;
  // Runs past the 60 frames after which the clock would have resumed, so a leftover wake-up would
  // come due here.
  for (int i = 0; i < 70; ++i) w.frame();
}

struct EndOfFrameUser : Behaviour {
  std::vector<uint64_t> seen;
  void Start() override { StartSequence(Run()); }
  Sequence Run() {
    co_await eng::EndOfFrame();
    seen.push_back(world().time().frame);
    co_await eng::EndOfFrame();  // begun in the end step: next frame's end step
    seen.push_back(world().time().frame);
  }
};

TEST(Sequence, EndOfFrameWaits) {
  World w;
  auto& e = w.create("e").add<EndOfFrameUser>();
  w.flush_awake();
  w.frame();
  w.frame();
  // Start runs in frame 1, and the end step of that same frame already serves the first wait.
  EXPECT_EQ(e.seen, (std::vector<uint64_t>{1, 2}));
}

TEST(Random, FloatRangeReachesBothEndsAndNothingOutside) {
  eng::Random r(7);
  bool low = false, high = false;
  for (int i = 0; i < 4000000 && !(low && high); ++i) {
    float v = r.range_float(-3, 5);
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 5.0f);
    // Exact comparison is meant: both bounds must themselves be drawn. The loop stops once both
    // have been seen.
    low |= v == -3.0f;
    high |= v == 5.0f;
  }
  EXPECT_TRUE(low);
  EXPECT_TRUE(high);
  EXPECT_EQ(r.range_float(2, 2), 2.0f);
  EXPECT_EQ(r.range_int(4, 4), 4);
}

}  // namespace
