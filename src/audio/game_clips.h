#pragma once
#include <span>
#include <string_view>

#include "platform/audio/clip_library.h"

namespace sl {

// The names the game plays its clips by.
namespace clip {
inline constexpr std::string_view kSwordClash = "sword clash";
inline constexpr std::string_view kBowTwang = "bow twang";
inline constexpr std::string_view kArrowHit = "arrow hit";
inline constexpr std::string_view kShieldBlock = "shield block";
inline constexpr std::string_view kUnitDeath = "unit death";
inline constexpr std::string_view kTowerHit = "tower hit";
inline constexpr std::string_view kTowerFall = "tower fall";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kRefused = "refused";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kFireball = "fireball";
inline constexpr std::string_view kExplosion = "explosion";
inline constexpr std::string_view kDragonRoar = "dragon roar";
inline constexpr std::string_view kDragonRoarLow = "dragon roar low";
inline constexpr std::string_view kBattleHorn = "battle horn";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kLoss = "loss";
inline constexpr std::string_view kMenuMusic = "menu music";
inline constexpr std::string_view kMapMusic = "map music";
inline constexpr std::string_view kBattleMusic = "battle music";
}  // namespace clip

// Every sound of the game, as recipes for the engine's clip library.
std::span<const eng::ClipRecipe> GameClipRecipes();
// Synthesises them all (the pieces of music take most of the time).
eng::ClipLibrary MakeGameClips();
// The same, made on a low-priority thread while the game starts.
eng::ClipLibrary MakeGameClipsInBackground();

}  // namespace sl
