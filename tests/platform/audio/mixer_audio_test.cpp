#include "platform/audio/mixer_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
}  // namespace eng
