#include "platform/audio/clip_library.h"

#include <functional>
#include <future>

#include "platform/audio/effects.h"
#include "platform/audio/music.h"

namespace eng {

namespace {

struct Recipe {
  std::string_view name;
  AudioChannel channel;
  std::function<synth::Samples()> make;
};

AudioClip render(const Recipe& r) {
  synth::Samples s = r.make();
  if (r.channel == AudioChannel::Effects) {
    // A touch below full scale; soft edges so no clip starts or stops with a click.
    synth::normalize(s, 0.5f);
    synth::fade_edges(s, 0.002, 0.02);
  }
  return AudioClip{std::string(r.name), r.channel, synth::kRate, synth::to_pcm(s)};
}

}  // namespace

ClipLibrary::ClipLibrary() {
  using namespace synth;
  constexpr auto fx = AudioChannel::Effects;
  constexpr auto music = AudioChannel::Music;
  const Recipe recipes[] = {
      {clip::kSwordClash, fx, sword_clash},
      {clip::kBowTwang, fx, bow_twang},
      {clip::kArrowHit, fx, arrow_hit},
      {clip::kShieldBlock, fx, shield_block},
      {clip::kUnitDeath, fx, unit_death},
      {clip::kTowerHit, fx, tower_hit},
      {clip::kTowerFall, fx, tower_fall},
      {clip::kButton, fx, button_click},
      {clip::kCoin, fx, coin},
      {clip::kStar, fx, star},
      {clip::kFireball, fx, fireball_whoosh},
      {clip::kDragonRoar, fx, [] { return dragon_roar(85, 1.3); }},
      {clip::kDragonRoarLow, fx, [] { return dragon_roar(62, 1.6); }},
      {clip::kBattleHorn, fx, battle_horn},
      {clip::kWin, fx, win_fanfare},
      {clip::kLoss, fx, loss_sting},
      {clip::kMenuMusic, music, menu_music},
      {clip::kMapMusic, music, map_music},
      {clip::kBattleMusic, music, battle_music},
  };
  // The pieces of music are independent and take most of the time: one thread each,
  // the effects on this one.
  std::vector<std::future<AudioClip>> pieces;
  for (const Recipe& r : recipes)
    if (r.channel == music) pieces.push_back(std::async(std::launch::async, render, r));
  for (const Recipe& r : recipes)
    if (r.channel == fx) clips_.push_back(render(r));
  for (auto& p : pieces) clips_.push_back(p.get());
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
  for (const AudioClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace eng
