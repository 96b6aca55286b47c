/*
 * Plays sounds through AudioSource components in a World and checks what reaches a recording back
 * end. The fixture installs that back end, so Play, PlayOneShot and PlayClipAtPoint leave entries
 * in audio.played(), and a sound without a loop ends once world time, stepped by seconds(), passes
 * its length. The tests read the entries for what was asked, and is_playing() or playing() for
 * what still sounds. The last test runs the same calls on a world with no back end.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/recording_audio.h"
#include "platform/audio/test_clips.h"
#include "platform/core/world.h"
#include "support/world_steps.h"

namespace eng {
namespace {

using namespace test_audio;

// A world that hears through a camera listener, with a recording back end.
class AudioWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.echo_log = false;
    camera = &world.create("camera");
    listener = &camera->add<AudioListener>();
    // The listener is already in the world here, so installing has to take account of existing
    // listeners: a test expects heard() to be true from the start.
    InstallAudio(world, &audio);
  }
  // The world lets go of the back end here because audio, declared after world, is destroyed
  // before it.
  void TearDown() override { InstallAudio(world, nullptr); }
  AudioSource& source_on(const char* name, std::string clip, float volume = 1, bool loop = false) {
    GameObject& o = world.create(name);
    o.transform().set_position({3, -4, 0});
    return o.add<AudioSource>(std::move(clip), volume, loop);
  }
  void seconds(double s) { sltest::Seconds(world, s); }

  // Must stay above audio, which takes the address of this world's clock.
  World world;
  RecordingAudio audio{&library(), &world.time()};
  GameObject* camera = nullptr;
  AudioListener* listener = nullptr;
};

TEST_F(AudioWorld, PlayRecordsTheSoundAndItEndsAfterItsLength) {
  AudioSource& s = source_on("unit", std::string(clip::kSwordClash), 0.4f);
  seconds(1);
  s.Play();
  ASSERT_EQ(audio.played().size(), 1u);
  const PlayedSound& p = audio.played()[0];
  EXPECT_EQ(p.clip, clip::kSwordClash);
  EXPECT_FLOAT_EQ(p.volume, 0.4f);
  EXPECT_EQ(p.position, Vec3(3, -4, 0));
  EXPECT_FALSE(p.loop);
  EXPECT_NEAR(p.time, 1.0, 1e-4);
  EXPECT_TRUE(p.heard);
  EXPECT_TRUE(s.is_playing());
  // The clash lasts 0.4 s and began at 1.0, so this steps to about 1.45, just past its end at 1.4.
  seconds(library().find(clip::kSwordClash)->seconds() + 0.05);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioWorld, SwitchingOffDeactivatingOrDestroyingStops) {
  // The march lasts 3 s, so the 60 s below make twenty rounds of it.
  AudioSource& music = source_on("music", std::string(clip::kBattleMusic), 0.05f, true);
  music.Play();
  seconds(60);  // a loop plays on past its length
  EXPECT_TRUE(music.is_playing());
  music.set_enabled(false);
  EXPECT_FALSE(music.is_playing());
  music.Play();  // nothing while off
  EXPECT_EQ(audio.count(clip::kBattleMusic), 1u);

  // Switched on again, a play-on-enable source starts afresh.
  music.play_on_enable = true;
  music.set_enabled(true);
  EXPECT_EQ(audio.count(clip::kBattleMusic), 2u);
  EXPECT_TRUE(music.is_playing());

  // Hiding the object acts on the source as switching it off does, and showing it again counts as
  // enabling, hence the third start.
  music.object().SetActive(false);
  EXPECT_FALSE(music.is_playing());
  music.object().SetActive(true);
  EXPECT_EQ(audio.count(clip::kBattleMusic), 3u);
  // The id is kept because the source cannot be asked once its object is destroyed; the back end
  // can.
  VoiceId voice = audio.played().back().voice;
  world.destroy(music.object());
  world.frame();
  EXPECT_FALSE(audio.playing(voice));
}

TEST_F(AudioWorld, VolumeStaysWithinRangeAndReachesThePlayingSound) {
  AudioSource& s = source_on("dragon", std::string(clip::kDragonRoar), 0.3f, true);
  s.Play();
  VoiceId voice = audio.played().back().voice;
  // 0.3 - 0.5 gives -0.2, which is held at 0. The voice goes on at no volume, so the next change
  // still reaches the same id.
  s.set_volume(s.volume() - 0.5f);  // lowered by more than it has
  EXPECT_EQ(s.volume(), 0.0f);
  s.set_volume(0.25f);
  EXPECT_FLOAT_EQ(audio.volume_of(voice), 0.25f);
  s.set_volume(7);
  EXPECT_EQ(s.volume(), 1.0f);
  // Another clip stops the one playing; the same clip again does not.
  s.set_clip(clip::kDragonRoar);
  EXPECT_TRUE(s.is_playing());
  s.set_clip(clip::kDragonRoarLow);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioWorld, OneShotsPlayBesideTheClipAndStopWithTheSource) {
  AudioSource& s = source_on("panel", std::string(clip::kMenuMusic), 0.5f, true);
  s.PlayOneShot(clip::kCoin, 0.5f);
  EXPECT_FALSE(s.is_playing());  // the main clip never started
  s.Play();
  s.PlayOneShot(clip::kStar);
  ASSERT_EQ(audio.played().size(), 3u);
  // A one-shot's volume is multiplied by its source's: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.25f);
  // Entries stand in the order of the calls: coin, main clip, star.
  VoiceId star = audio.played()[2].voice;
  EXPECT_TRUE(s.is_playing());
  s.Stop();
  EXPECT_FALSE(audio.playing(star));
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioWorld, NothingIsHeardWithoutAnEnabledListener) {
  EXPECT_TRUE(audio.heard());
  listener->set_enabled(false);
  EXPECT_FALSE(audio.heard());
  // With no listener the sound is still played and recorded, only marked as not heard.
  PlayClipAtPoint(world, clip::kWin, {1, 2, -10}, 1);
  EXPECT_FALSE(audio.played().back().heard);
  listener->set_enabled(true);
  EXPECT_TRUE(audio.heard());
  // A second camera's listener keeps the sound on while the first goes.
  GameObject& other = world.create("camera 2");
  other.add<AudioListener>();
  camera->SetActive(false);
  EXPECT_TRUE(audio.heard());
  // The first camera is still inactive, so this removes the last working listener. No frame is run
  // before the check: the change must show at once.
  world.destroy(other);
  EXPECT_FALSE(audio.heard());
}

TEST_F(AudioWorld, ClipAtPointAndUnknownClips) {
  VoiceId v = PlayClipAtPoint(world, clip::kButton, {0, 0, -10}, 1.7f);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(audio.played().back().position, Vec3(0, 0, -10));
  EXPECT_EQ(audio.played().back().volume, 1.0f);
  EXPECT_EQ(audio.played().back().channel, AudioChannel::Effects);
  // An unknown name gives 0, the id that stands for no voice, and is noted by the back end.
  EXPECT_EQ(PlayClipAtPoint(world, "no such sound", {}, 1), 0u);
  EXPECT_EQ(audio.unknown(), std::vector<std::string>{"no such sound"});
}

// InstallAudio is not called here, so these calls find no back end and must return without effect.
// The calls that have no expectation pass by returning.
TEST(AudioNoBackend, EverythingIsSilentAndSafe) {
  World world;
  GameObject& o = world.create("o");
  AudioSource& s = o.add<AudioSource>(std::string(clip::kCoin));
  o.add<AudioListener>().set_enabled(false);
  s.Play();
  s.PlayOneShot(clip::kStar);
  s.set_volume(0.5f);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(PlayClipAtPoint(world, clip::kCoin, {}, 1), 0u);
  SetMasterVolume(world, AudioChannel::Music, 0.5f);
}

}  // namespace
}  // namespace eng
