/*
 * Pairs each clip name with a mixer channel and the function that makes its sound, then builds the
 * clip library from that table. Short effects give a function returning finished samples; the
 * jingles and the music leave that slot null and give one returning a ClipPlan instead. Both
 * builders use the same table and differ only in how the library is made.
 */
#include "audio/game_clips.h"

#include "audio/effects.h"
#include "audio/music.h"

namespace sl {

std::span<const eng::ClipRecipe> GameClipRecipes() {
  using namespace sounds;
  constexpr auto fx = eng::AudioChannel::Effects;
  constexpr auto music = eng::AudioChannel::Music;
  // Static, since the returned span only points at this array and has to outlive the call.
  static const eng::ClipRecipe recipes[] = {
      {clip::kSwordClash, fx, sword_clash},
      {clip::kBowTwang, fx, bow_twang},
      {clip::kArrowHit, fx, arrow_hit},
      {clip::kShieldBlock, fx, shield_block},
      {clip::kUnitDeath, fx, unit_death},
      {clip::kTowerHit, fx, tower_hit},
      {clip::kTowerFall, fx, tower_fall},
      {clip::kButton, fx, button_click},
      {clip::kRefused, fx, refused_buzz},
      {clip::kCoin, fx, coin},
      {clip::kStar, fx, star},
      {clip::kFireball, fx, fireball_whoosh},
      {clip::kExplosion, fx, explosion},
      {clip::kDragonRoar, fx, [] { return dragon_roar(85, 1.3); }},
      {clip::kDragonRoarLow, fx, [] { return dragon_roar(62, 1.6); }},
      {clip::kBattleHorn, fx, nullptr, battle_horn},
      {clip::kWin, fx, nullptr, win_fanfare},
      {clip::kLoss, fx, nullptr, loss_sting},
      {clip::kMenuMusic, music, nullptr, menu_music},
      {clip::kMapMusic, music, nullptr, map_music},
      {clip::kBattleMusic, music, nullptr, battle_music},
  };
  return recipes;
}

eng::ClipLibrary MakeGameClips() { return eng::ClipLibrary(GameClipRecipes()); }

eng::ClipLibrary MakeGameClipsInBackground() { return eng::ClipLibrary::in_background(GameClipRecipes()); }

}  // namespace sl
