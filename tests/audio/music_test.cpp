/*
 * Runs the menu player and the battle track through scene loads, long waits and changes of the
 * music switch. The menu player is one persistent object that later scenes must not double, and a
 * muted menu track keeps running at volume zero. The battle track sits on the camera and is
 * disabled instead, one frame after the switch is read. Recorded sounds tell whether a track was
 * started again.
 */
#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "audio/game_clips.h"
#include "audio/musicplayer.h"
#include "audio/playfightmusic.h"
#include "base/prefs_keys.h"
#include "base/tags.h"
#include "battle/destroytower.h"
#include "platform/render/camera.h"

namespace sltest {
namespace {

using namespace sl;

constexpr int kMenu = 0, kBattle = 1, kShop = 14, kUpgrades = 15, kMap = 16;

// Gives null when no player is found, so callers test the result before using it.
eng::AudioSource* MenuSource(eng::World& w) {
  auto* p = w.find_first<Musicplayer>();
  return p ? p->_as : nullptr;
}

TEST_F(SoundWorld, OneMenuPlayerServesEveryMenuAndComesBackAfterABattle) {
  w->load_scene_now(kMenu);
  frames(2);
  ASSERT_EQ(players().size(), 1u);
  Musicplayer* first = players().front();
  EXPECT_TRUE(first->object().persistent());
  // Either track may come first, so the two counts are added and the sum must be one.
  EXPECT_EQ(heard(clip::kMenuMusic) + heard(clip::kMapMusic), 1u);
  for (int scene : {kMap, kShop, kUpgrades, kMenu}) {
    w->load_scene_now(scene);
    frames(2);
    ASSERT_EQ(players().size(), 1u) << scene;
    EXPECT_EQ(players().front(), first) << "the later copy removes itself in scene " << scene;
  }
  EXPECT_EQ(heard(clip::kMenuMusic) + heard(clip::kMapMusic), 1u) << "the music runs on across the loads";

  // The cloud transition switches the player off on the way to a battle.
  w->find_with_tag(tags::kMusicPlayer)->SetActive(false);
  w->load_scene_now(kBattle);
  frames(2);
  // Both outcomes are accepted after the switch-off: no player found, or one whose source is
  // silent.
  EXPECT_FALSE(MenuSource(*w) && MenuSource(*w)->is_playing());
  w->load_scene_now(kMap);
  frames(2);
  ASSERT_EQ(players().size(), 1u);
  EXPECT_TRUE(players().front()->object().alive());
  EXPECT_TRUE(players().front()->_as->is_playing()) << "the map has its music again";
}

TEST_F(SoundWorld, EachTrackGetsItsTimeThenTwoSecondsOfRest) {
  w->load_scene_now(kMenu);
  frames(1);
  Musicplayer* p = players().front();
  for (int track = 0; track < 4; ++track) {
    // The wait belongs to the current track, so it is read again on each pass.
    const int wait = p->timeToWait;
    ASSERT_TRUE(wait == 198 || wait == 223) << wait;
    const bool first_track = p->_as->clip() == clip::kMenuMusic;
    EXPECT_EQ(wait, first_track ? 198 : 223);
    // For a wait of 198 the checks fall at 197 s (playing), 198.5 s and 199.5 s (resting) and 200
    // s (next track). The steps add up to the wait plus 2, so each pass starts level with a new
    // track.
    seconds(wait - 1);
    EXPECT_TRUE(p->_as->is_playing()) << "a short track loops through its time";
    seconds(1.5);
    EXPECT_FALSE(p->_as->enabled());
    seconds(1);
    EXPECT_FALSE(p->_as->enabled());
    seconds(0.5);
    EXPECT_TRUE(p->_as->is_playing()) << "the next track, after two seconds of rest";
  }
}

TEST_F(SoundWorld, MenuMusicFollowsTheSwitchAtOnceAndAnyNonZeroIsOff) {
  w->load_scene_now(kMenu);
  frames(1);
  eng::AudioSource* source = MenuSource(*w);
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
  for (int off : {1, 7, -3}) {
    prefs().SetInt(keys::kMusic, off);
    frames(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f) << off;
    EXPECT_TRUE(source->is_playing()) << "muted, the tracks run on";
  }
  prefs().SetInt(keys::kMusic, 0);
  frames(1);
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
}

TEST_F(SoundWorld, APlayerWithNoTracksPlaysNothing) {
  eng::GameObject& o = w->create("music");
  auto& source = o.add<eng::AudioSource>();
  // The source is connected before the first frame, so the silence comes from the empty track list
  // and not from a missing source.
  o.add<Musicplayer>()._as = &source;
  seconds(5);
  EXPECT_TRUE(audio.played().empty());
  EXPECT_TRUE(o.persistent());
}

TEST_F(SoundWorld, BattleMusicFollowsTheSwitchAFrameLateAndStopsForGoodAtTheEnd) {
  w->load_scene_now(kBattle);
  frames(2);
  eng::GameObject& cam = eng::main_camera(*w)->object();
  auto* music = cam.get<eng::AudioSource>();
  ASSERT_TRUE(music->is_playing());
  EXPECT_EQ(heard(clip::kBattleMusic), 1u);
  EXPECT_FLOAT_EQ(music->volume(), 0.05f);
  prefs().SetInt(keys::kMusic, 1);
  frames(1);
  EXPECT_TRUE(music->enabled()) << "the frame that reads the switch still plays";
  frames(1);
  EXPECT_FALSE(music->enabled());
  prefs().SetInt(keys::kMusic, 0);
  frames(2);
  EXPECT_TRUE(music->is_playing());

  // The loss panel opens: its jingle, whatever "Sounds" says, and the track ends.
  prefs().SetInt(keys::kSounds, 1);
  // The music switch is back on at this point, so the track's end below is the panel's doing and
  // not the switch's.
  w->get(w->find_first<Destroytower>()->looseCanvas)->SetActive(true);
  frames(3);
  EXPECT_EQ(heard(clip::kLoss), 1u);
  EXPECT_FALSE(music->enabled());
  // With the component itself disabled, the stored switch can no longer bring the track back.
  EXPECT_FALSE(cam.get<Playfightmusic>()->enabled);
}

}  // namespace
}  // namespace sltest
