#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"

namespace eng {

// The names game code plays clips by.
namespace clip {
inline constexpr std::string_view kSwordClash = "sword clash";
inline constexpr std::string_view kBowTwang = "bow twang";
inline constexpr std::string_view kArrowHit = "arrow hit";
inline constexpr std::string_view kShieldBlock = "shield block";
inline constexpr std::string_view kUnitDeath = "unit death";
inline constexpr std::string_view kTowerHit = "tower hit";
inline constexpr std::string_view kTowerFall = "tower fall";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kFireball = "fireball";
inline constexpr std::string_view kDragonRoar = "dragon roar";
inline constexpr std::string_view kDragonRoarLow = "dragon roar low";
inline constexpr std::string_view kBattleHorn = "battle horn";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kLoss = "loss";
inline constexpr std::string_view kMenuMusic = "menu music";
inline constexpr std::string_view kMapMusic = "map music";
inline constexpr std::string_view kBattleMusic = "battle music";
}  // namespace clip

// Every sound of the game, made in code at start-up: the game ships no sound files.
class ClipLibrary {
 public:
  // Synthesises them all (the pieces of music take most of the time).
  ClipLibrary();

  const AudioClip* find(std::string_view name) const;
  const std::vector<AudioClip>& clips() const { return clips_; }

 private:
  std::vector<AudioClip> clips_;
};

}  // namespace eng
