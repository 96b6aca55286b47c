#include "platform/audio/clip_library.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/audio/test_clips.h"

namespace eng {
namespace {

using test_audio::tone;

// A clip whose making waits until the test lets it go.
struct ClipGate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
};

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

}  // namespace
}  // namespace eng
