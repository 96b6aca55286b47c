#include "platform/audio/mixer_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/audio/clip_library.h"

namespace eng {
namespace {

const ClipLibrary& library() {
  static const ClipLibrary clips;
  return clips;
}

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

}  // namespace
}  // namespace eng
