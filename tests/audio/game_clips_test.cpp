#include "audio/game_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/clip_maker.h"

namespace sl {
namespace {

using eng::AudioChannel;
using eng::AudioClip;
using eng::ClipLibrary;

// The static is built on the first call and reused, so the clips are generated once for both
// tests.
const ClipLibrary& library() {
  static const ClipLibrary clips = MakeGameClips();
  return clips;
}

struct Expect {
  std::string_view name;
  AudioChannel channel;
  double min_seconds, max_seconds;
};

// The lengths are inclusive bounds in seconds. A clip added to the library needs a row here, or
// the count check fails.
const Expect kClips[] = {
    {clip::kSwordClash, AudioChannel::Effects, 0.1, 1},  {clip::kBowTwang, AudioChannel::Effects, 0.1, 1},
    {clip::kArrowHit, AudioChannel::Effects, 0.1, 1},    {clip::kShieldBlock, AudioChannel::Effects, 0.1, 1},
    {clip::kUnitDeath, AudioChannel::Effects, 0.2, 1.5}, {clip::kTowerHit, AudioChannel::Effects, 0.2, 1.5},
    {clip::kTowerFall, AudioChannel::Effects, 1, 4},     {clip::kButton, AudioChannel::Effects, 0.02, 0.3},
    {clip::kRefused, AudioChannel::Effects, 0.1, 0.5},
    {clip::kCoin, AudioChannel::Effects, 0.1, 1},        {clip::kStar, AudioChannel::Effects, 0.2, 1.5},
    {clip::kFireball, AudioChannel::Effects, 0.3, 2},    {clip::kExplosion, AudioChannel::Effects, 0.8, 2},
    {clip::kDragonRoar, AudioChannel::Effects, 0.5, 3},
    {clip::kDragonRoarLow, AudioChannel::Effects, 0.5, 3}, {clip::kBattleHorn, AudioChannel::Effects, 0.8, 3},
    {clip::kWin, AudioChannel::Effects, 1, 4},           {clip::kLoss, AudioChannel::Effects, 1, 4},
    {clip::kMenuMusic, AudioChannel::Music, 30, 60},     {clip::kMapMusic, AudioChannel::Music, 30, 60},
    {clip::kBattleMusic, AudioChannel::Music, 30, 60},
};

TEST(AudioClips, EveryClipIsThereWithItsChannelAndLength) {
  EXPECT_EQ(library().clips().size(), std::size(kClips));
  for (const Expect& e : kClips) {
    const AudioClip* c = library().find(e.name);
    // An assert rather than an expect, because the pointer is dereferenced right after.
    ASSERT_NE(c, nullptr) << e.name;
    EXPECT_EQ(c->channel, e.channel) << e.name;
    EXPECT_GE(c->seconds(), e.min_seconds) << e.name;
    EXPECT_LE(c->seconds(), e.max_seconds) << e.name;
  }
  EXPECT_EQ(library().find("no such clip"), nullptr);
}

TEST(AudioClips, SoundsAreSoftNotHarsh) {
  for (const AudioClip* each : library().clips()) {
    const AudioClip& c = *each;
    int peak = 0;
    double energy = 0;
    for (int16_t s : c.samples) {
      // Widening to int first keeps -32768 valid: its absolute value, 32768, does not fit in 16
      // bits.
      peak = std::max(peak, std::abs(int(s)));
      energy += double(s) * s;
    }
    double rms = std::sqrt(energy / double(c.samples.size())) / 32767.0;
    // Well below full scale, yet not silent.
    // The battle track is mastered louder: it plays at a twentieth of full level.
    EXPECT_LE(peak, (c.name == clip::kBattleMusic ? 0.81 : 0.51) * 32767) << c.name;
    // The peak must reach about 9831 of 32767, while the upper limit is about 16711, or 26541 for
    // the battle track.
    EXPECT_GE(peak, 0.3 * 32767) << c.name;
    // The mean level catches a clip that passes the peak test with one spike and is otherwise
    // almost silent.
    EXPECT_GT(rms, 0.005) << c.name;
    if (c.channel == AudioChannel::Effects) {
      // Starts and stops at silence: no click.
      EXPECT_LE(std::abs(int(c.samples.front())), 200) << c.name;
      EXPECT_LE(std::abs(int(c.samples.back())), 200) << c.name;
    } else {
      // A loop runs from its end into its start with no jump.
      int jump = std::abs(int(c.samples.back()) - int(c.samples.front()));
      // The two ends may differ by at most 1638 steps; unlike an effect, a track need not begin
      // near zero.
      EXPECT_LE(jump, 0.05 * 32767) << c.name;
    }
  }
}

// In pieces between frames (as without threads), on the background thread or
// at once: the same bytes every way.
TEST(AudioClips, MadeInPiecesTheyAreTheSameBytes) {
  ClipLibrary background = ClipLibrary::in_background(GameClipRecipes());
  background.start_background();
  for (const eng::ClipRecipe& recipe : GameClipRecipes()) {
    eng::ClipMaker maker(recipe);
    int pieces = 1;
    while (!maker.advance()) ++pieces;
    AudioClip clip = maker.take();
    const AudioClip* whole = library().find(recipe.name);
    ASSERT_NE(whole, nullptr) << recipe.name;
    EXPECT_EQ(clip.name, whole->name);
    EXPECT_EQ(clip.channel, whole->channel);
    EXPECT_TRUE(clip.samples == whole->samples) << recipe.name;
    // A piece of music is made in many short pieces, not in one long one.
    if (recipe.channel == AudioChannel::Music) {
      EXPECT_GT(pieces, 100) << recipe.name;
    }
  }
  for (const AudioClip* made : background.clips()) EXPECT_TRUE(made->samples == library().find(made->name)->samples) << made->name;
}

}  // namespace
}  // namespace sl
