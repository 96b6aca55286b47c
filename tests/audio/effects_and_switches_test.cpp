/*
 * Drives unit effects, the mute switches, the retry button and the channel levels, and checks them
 * against the stored preferences. Most tests share one pattern: write a preference or call a
 * component, step a frame where the result needs one, then read the recorder, the icons or the
 * world. A mute key holds 1 when its sounds are off, while each channel's volume is a separate
 * float. The plain ChannelLevels test needs no world and builds its own in-memory store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/audio_fixture.h"
#include "audio/audio_levels.h"
#include "audio/battlesounds.h"
#include "audio/play_effect.h"
#include "audio/remove_sounds.h"
#include "audio/sound_effects.h"
#include "base/prefs_keys.h"
#include "platform/persistence/kv_store.h"

namespace sltest {
namespace {

using namespace sl;

TEST_F(SoundWorld, UnitBlowsAndDeathsAreHeardOnlyWithSoundsOn) {
  w->load_scene_now(1);
  eng::GameObject& unit = w->create("unit");
  auto& fx = unit.add<SoundEffects>();
  fx.die = "unit death";
  fx.stab = "sword clash";
  frames(1);
  unit.get<SoundEffects>()->SwordSound();
  EXPECT_TRUE(fx.Invoke("DeathSound")) << "the death clip calls it by name";
  // Stops the test here if nothing was recorded, since back() below needs a non-empty list. The
  // death clip was started last, so it is the one whose volume is checked.
  ASSERT_EQ(heard("sword clash"), 1u);
  EXPECT_EQ(heard("unit death"), 1u);
  EXPECT_FLOAT_EQ(audio.played().back().volume, kUnitEffectVolume);
  prefs().SetInt(keys::kSounds, 1);
  frames(1);
  fx.SwordSound();
  fx.DeathSound();
  // The recorder is not cleared in between, so a count still at 1 means the second blow and death
  // went unheard.
  EXPECT_EQ(heard("sword clash"), 1u);
  EXPECT_EQ(heard("unit death"), 1u);
}

TEST_F(SoundWorld, SwitchesWriteOnlyTheirOwnKeysAndTheIconsFollowTheStore) {
  w->load_scene_now(0);
  eng::GameObject& button = w->create("music switch");
  eng::GameObject& on = w->create("on", &button);
  eng::GameObject& off = w->create("off", &button);
  auto& toggle = button.add<RemoveSounds>();
  toggle.music = true;
  toggle.on = on.handle();
  toggle.off = off.handle();
  frames(1);
  EXPECT_TRUE(on.active_self());
  EXPECT_FALSE(off.active_self());

  // Five gems make a stray write visible: an UnMute that accepted this key would change the
  // balance.
  prefs().SetInt(keys::kGems, 5);
  toggle.Mute("Volume");
  toggle.UnMute("Gems");
  EXPECT_FALSE(prefs().HasKey("Volume"));
  EXPECT_EQ(prefs().GetInt(keys::kGems), 5);
  EXPECT_TRUE(on.active_self()) << "a wrong key shows nothing new";

  toggle.Mute("Sounds");  // the other switch's key is still a switch
  EXPECT_EQ(prefs().GetInt(keys::kSounds), 1);
  frames(1);
  EXPECT_TRUE(on.active_self()) << "the music icon follows \"Music\", not the key it was given";
  toggle.Mute("Music");
  frames(1);
  EXPECT_TRUE(off.active_self());
  // Derived from the store every frame: the same after a scene load.
  w->load_scene_now(16);
  // The switch is looked up afresh in the loaded scene; the handles used below are its own, not
  // those of the button built above.
  std::vector<RemoveSounds*> switches;
  w->find_all(switches, true);
  std::erase_if(switches, [](RemoveSounds* r) { return !r->music; });
  ASSERT_EQ(switches.size(), 1u);
  // Open the settings panel that holds it.
  for (eng::GameObject* o = &switches[0]->object(); o; o = o->parent())
    if (!o->active_self()) o->SetActive(true);
  frames(1);
  EXPECT_TRUE(w->get(switches[0]->off)->active_self());
  EXPECT_FALSE(w->get(switches[0]->on)->active_self());
}

TEST_F(SoundWorld, RetryFromTheLossPanelFillsTheEnergyAndReloadsTheBattle) {
  // A cap of zero or less falls back to 24, while 32 is used as it is. Energy starts at 2, which
  // matches no expected value, so a refill that did nothing would fail.
  struct Case {
    int cap, want;
  } cases[] = {{0, 24}, {-5, 24}, {32, 32}};
  for (const Case& c : cases) {
    w->load_scene_now(3);
    frames(1);
    prefs().SetInt(keys::kMaxEnergy, c.cap);
    prefs().SetInt(keys::kEnergy, 2);
    eng::GameObject& panel = w->create("loss");
    panel.add<Battlesounds>().Reload();
    EXPECT_EQ(prefs().GetInt(keys::kEnergy), c.want) << c.cap;
    // Reload only queues the scene; the next frame performs the load.
    EXPECT_EQ(w->pending_scene(), 3);
    frames(1);
    EXPECT_EQ(w->active_scene(), 3);
  }
}

TEST(ChannelLevels, AMissingKeyIsFullAndStrangeValuesStayInRange) {
  auto kv = eng::KvStore::in_memory();
  PrefsStore prefs(*kv);
  EXPECT_FLOAT_EQ(ChannelLevel(prefs, eng::AudioChannel::Music), 1);
  EXPECT_FLOAT_EQ(ChannelLevel(prefs, eng::AudioChannel::Effects), 1);
  struct Case {
    // Levels are clamped to 0..1, so 3 gives 1 and -1 gives 0. A stored 0 stays silent instead of
    // counting as missing, and NaN gives 0.
    float stored, want;
  } cases[] = {{0.4f, 0.4f}, {0, 0}, {3, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    prefs.SetFloat(keys::kMusicVolume, c.stored);
    EXPECT_FLOAT_EQ(ChannelLevel(prefs, eng::AudioChannel::Music), c.want) << c.stored;
  }
  EXPECT_FLOAT_EQ(ChannelLevel(prefs, eng::AudioChannel::Effects), 1) << "each channel has its own key";
}

// A row of the wrong kind reads as missing, and a missing level is full.
TEST_F(SoundWorld, ALevelStoredAsAnotherKindPlaysAtFullVolume) {
  session.store().set_string(keys::kMusicVolume, "x");
  // An integer 0 converted to a float would mute the effects, so the full level expected below
  // shows that no conversion takes place.
  session.store().set_int(keys::kEffectsVolume, 0);
  w->load_scene_now(0);
  frames(2);
  EXPECT_FLOAT_EQ(audio.master_volume(eng::AudioChannel::Music), 1);
  EXPECT_FLOAT_EQ(audio.master_volume(eng::AudioChannel::Effects), 1);
  EXPECT_EQ(session.store().get_string(keys::kMusicVolume), "x") << "an untouched slider leaves the row as it is";
}

}  // namespace
}  // namespace sltest
