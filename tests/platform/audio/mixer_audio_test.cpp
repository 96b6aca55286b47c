#include "platform/audio/mixer_audio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/world_audio.h"
#include "platform/core/world.h"
#include "platform/audio/test_clips.h"

namespace eng {
namespace {

using namespace test_audio;

void exercise(MixerAudio& audio) {
  ASSERT_TRUE(audio.open());
  audio.set_heard(true);
  VoiceId music = audio.play({clip::kMenuMusic, 0.25f, {}, true});
  VoiceId coin = audio.play({clip::kCoin, 0.5f, {}, false});
  ASSERT_NE(music, 0u);
  ASSERT_NE(coin, 0u);
  EXPECT_NE(music, coin);
  EXPECT_TRUE(audio.playing(music));
  audio.set_master_volume(AudioChannel::Music, 0.5f);
  EXPECT_FLOAT_EQ(audio.master_volume(AudioChannel::Music), 0.5f);
  audio.stop(music);
  EXPECT_FALSE(audio.playing(music));
  audio.stop(music);  // twice is harmless
  EXPECT_EQ(audio.play({"no such sound", 1, {}, false}), 0u);
  EXPECT_FALSE(audio.playing(0));
}

TEST(AudioMixer, PlaysAndStopsOnTheDevice) {
  MixerAudio audio(library());
  exercise(audio);
}

// A machine with no usable sound device: the dummy driver takes over.
TEST(AudioMixer, FallsBackToSilenceWithoutADevice) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    MixerAudio audio(library());
    EXPECT_EQ(audio.driver(), "dummy");
    exercise(audio);
  }
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// The program's wiring: installed while it lives, withdrawn before the world goes,
// so a source stopping as the world is torn down finds no stale mixer.
TEST(AudioMixer, WorldAudioInstallsAndWithdrawsItself) {
  World world;
  AudioSource* source;
  {
    WorldAudio audio(world, library());
    EXPECT_EQ(world.service<AudioBackend>(), &audio.backend());
    GameObject& camera = world.create("camera");
    camera.add<AudioListener>();
    EXPECT_TRUE(audio.backend().heard());
    source = &camera.add<AudioSource>(std::string(clip::kMenuMusic), 0.25f, true);
    source->Play();
    EXPECT_TRUE(source->is_playing());
  }
  EXPECT_EQ(world.service<AudioBackend>(), nullptr);
  EXPECT_FALSE(source->is_playing());
}

// The clips' thread begins only once the first frame is done: it would slow
// the start on a busy core.
TEST(AudioMixer, WorldAudioMakesBackgroundClipsAfterTheFirstFrame) {
  std::atomic<bool> begun{false};
  std::promise<void> made;
  auto made_future = made.get_future();
  const ClipRecipe recipes[] = {{"later", AudioChannel::Music, [&] {
                                   begun = true;
                                   made.set_value();
                                   return tone(0.2, 330);
                                 }}};
  World world;
  WorldAudio audio(world, ClipLibrary::in_background(recipes));
  world.frame(1.0f / 60);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(begun);
  world.frame(1.0f / 60);
  EXPECT_EQ(made_future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

// A clip still being made when it is asked for: music starts once it is ready,
// an effect that would come too late is dropped.
TEST(AudioMixer, VoicesWaitForClipsStillBeingMade) {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  const ClipRecipe recipes[] = {
      {"held tune", AudioChannel::Music, [&] {
         opened.wait();
         return tone(2.0, 330);
       }},
      {"held blip", AudioChannel::Effects, [&] {
         opened.wait();
         return tone(0.5, 990);
       }},
  };
  ClipLibrary library = ClipLibrary::in_background(recipes);
  MixerAudio audio(library);
  ASSERT_TRUE(audio.open());
  VoiceId tune = audio.play({"held tune", 0.5f, {}, true});
  VoiceId blip = audio.play({"held blip", 0.5f, {}, false});
  ASSERT_NE(tune, 0u);
  ASSERT_NE(blip, 0u);
  EXPECT_TRUE(audio.playing(tune));  // as far as the game can tell
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  open.set_value();
  library.find("held tune");
  library.find("held blip");
  audio.poll();
  EXPECT_TRUE(audio.playing(tune));
  EXPECT_FALSE(audio.playing(blip));
  audio.stop(tune);
  EXPECT_FALSE(audio.playing(tune));
  // Once made, a clip plays at once.
  VoiceId again = audio.play({"held blip", 0.5f, {}, false});
  EXPECT_TRUE(audio.playing(again));
}

TEST(AudioMixer, AVoiceStoppedBeforeItsClipIsMadeNeverStarts) {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  const ClipRecipe recipes[] = {{"held tune", AudioChannel::Music, [&] {
                                   opened.wait();
                                   return tone(2.0, 330);
                                 }}};
  ClipLibrary library = ClipLibrary::in_background(recipes);
  MixerAudio audio(library);
  ASSERT_TRUE(audio.open());
  VoiceId tune = audio.play({"held tune", 0.5f, {}, true});
  audio.stop(tune);
  open.set_value();
  library.find("held tune");
  audio.poll();
  EXPECT_FALSE(audio.playing(tune));
}

}  // namespace
}  // namespace eng
