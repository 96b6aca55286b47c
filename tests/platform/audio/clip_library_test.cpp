#include "platform/audio/clip_library.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/clip_maker.h"
#include "platform/audio/test_clips.h"

namespace eng {
namespace {

using test_audio::tone;

// A clip whose making waits until the test lets it go.
struct ClipGate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
};

#if SIEGELINE_THREADS

TEST(ClipLibrary, BackgroundClipsAreMadeOnRequestWhileTheThreadIsBusy) {
  ClipGate gate;
  const ClipRecipe recipes[] = {
      {"slow", AudioChannel::Music, [&] {
         gate.opened.wait();
         return tone(0.5, 220);
       }},
      {"quick", AudioChannel::Effects, [] { return tone(0.1, 880); }},
  };
  ClipLibrary library = ClipLibrary::in_background(recipes);
  library.start_background();
  library.start_background();  // once is enough
  EXPECT_TRUE(library.knows("slow"));
  EXPECT_FALSE(library.knows("nothing"));
  EXPECT_EQ(library.channel("slow"), AudioChannel::Music);
  EXPECT_FALSE(library.ready("slow"));
  // The thread makes effects first, so it may have done "quick"; either way it
  // is made here at once, not behind the held piece of music.
  const AudioClip* quick = library.find("quick");
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(library.ready("quick"));
  EXPECT_NEAR(quick->seconds(), 0.1, 0.01);
  EXPECT_EQ(library.find("nothing"), nullptr);
  gate.open.set_value();
  const AudioClip* slow = library.find("slow");  // waits for the thread, or makes it
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->name, "slow");
  EXPECT_EQ(library.clips().size(), 2u);
  // A copy shares the clips already made.
  ClipLibrary copy = library;
  EXPECT_EQ(copy.find("slow"), slow);
}

TEST(ClipLibrary, GoingAwayWhileTheThreadWorksWaitsForIt) {
  ClipGate gate;
  const ClipRecipe recipes[] = {
      {"held", AudioChannel::Effects, [&] {
         gate.opened.wait();
         return tone(0.1, 440);
       }},
      {"never", AudioChannel::Music, [] { return tone(30, 220); }},
  };
  auto library = std::make_unique<ClipLibrary>(ClipLibrary::in_background(recipes));
  library->start_background();
  auto release = std::async(std::launch::async, [&] { gate.open.set_value(); });
  library.reset();  // joins the thread; the rest of its queue is dropped
  release.get();
}

TEST(ClipLibrary, BeforeItsThreadStartsABackgroundLibraryMakesClipsOnRequest) {
  int made = 0;
  const ClipRecipe recipes[] = {{"tune", AudioChannel::Music, [&] {
                                   ++made;
                                   return tone(0.2, 330);
                                 }}};
  ClipLibrary library = ClipLibrary::in_background(recipes);
  EXPECT_FALSE(library.ready("tune"));
  ASSERT_NE(library.find("tune"), nullptr);
  library.start_background();  // nothing left for it to do
  EXPECT_TRUE(library.ready("tune"));
  EXPECT_EQ(made, 1);
}

#else

// A tune of `steps` short steps.
synth::ClipPlan stepped_tune(int steps) {
  synth::ClipPlan plan(synth::samples_for(0.5));
  for (int i = 0; i < steps; ++i)
    plan.then([i](synth::Samples& s) { synth::mix_into(s, tone(0.1, 200 + 10 * i), 0.004 * i, 0.1f, true); });
  return plan;
}

TEST(ClipLibrary, WithoutThreadsClipsAreMadeInPiecesBetweenFrames) {
  std::vector<std::string> made;
  const ClipRecipe recipes[] = {
      {"tune", AudioChannel::Music, nullptr, [&] {
         made.push_back("tune");
         return stepped_tune(20);
       }},
      {"blip", AudioChannel::Effects, [&] {
         made.push_back("blip");
         return tone(0.1, 880);
       }},
      {"knock", AudioChannel::Effects, [&] {
         made.push_back("knock");
         return tone(0.1, 110);
       }},
  };
  ClipLibrary library = ClipLibrary::in_background(recipes);
  library.want("knock");
  library.make_some(1.0);  // not started: nothing
  EXPECT_EQ(library.find("blip"), nullptr);  // asked for, never made on the spot
  EXPECT_TRUE(made.empty());
  library.start_background();
  // With no time to spare, one piece a call: effects first, the wanted one first
  // of all; the tune takes a piece a step.
  int calls = 0;
  while (!library.ready("tune") && calls < 1000) {
    library.make_some(0);
    ++calls;
    if (library.ready("knock")) {
      EXPECT_EQ(made.front(), "knock");
    }
  }
  EXPECT_EQ(made, (std::vector<std::string>{"knock", "blip", "tune"}));
  EXPECT_GT(calls, 20);
  ASSERT_NE(library.find("tune"), nullptr);
  EXPECT_TRUE(library.find("tune")->samples == ClipMaker::whole(recipes[0]).samples);
}

TEST(ClipLibrary, WithoutThreadsEverythingIsMadeOnThisThread) {
  const std::thread::id here = std::this_thread::get_id();
  std::vector<std::thread::id> on;
  const ClipRecipe recipes[] = {
      {"tune", AudioChannel::Music, [&] {
         on.push_back(std::this_thread::get_id());
         return tone(0.3, 330);
       }},
      {"blip", AudioChannel::Effects, [&] {
         on.push_back(std::this_thread::get_id());
         return tone(0.1, 880);
       }},
  };
  ClipLibrary whole(recipes);
  ClipLibrary background = ClipLibrary::in_background(recipes);
  background.start_background();
  while (!background.ready("tune")) background.make_some();
  EXPECT_EQ(on, std::vector<std::thread::id>(4, here));
}

#endif

}  // namespace
}  // namespace eng
