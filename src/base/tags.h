#pragma once
#include <string_view>

namespace sl::tags {

// Unit roots, by side and kind.
inline constexpr std::string_view kSwordman = "Swordman";
inline constexpr std::string_view kBowman = "bowman";
inline constexpr std::string_view kGShieldman = "gshieldman";
inline constexpr std::string_view kAppoSwordman = "Apposwordman";
inline constexpr std::string_view kAppoBowman = "Appobowman";
inline constexpr std::string_view kBShieldman = "bshieldman";

// Damageable bodies under the unit roots.
inline constexpr std::string_view kSoldiers = "Soldiers";
inline constexpr std::string_view kEnemy = "enemy";

inline constexpr std::string_view kDragon = "Drag";
inline constexpr std::string_view kFire = "Fire";
// Carried by the enemy tower: the player's tower watches it to know it has won.
inline constexpr std::string_view kGoodTower = "GoodTower";
inline constexpr std::string_view kDefensiveBow = "Defensive Bow";
inline constexpr std::string_view kElectricLines = "ElectricLines";

// Objects of the special powers.
inline constexpr std::string_view kFireball = "Fireball";
inline constexpr std::string_view kAvatar = "avatar";
inline constexpr std::string_view kAimer = "aimer";
inline constexpr std::string_view kShootCanvas = "shootCanvas";
inline constexpr std::string_view kFireText = "FireText";
inline constexpr std::string_view kDragonText = "DragonText";

// Shop panels of the battle screen.
inline constexpr std::string_view kCoinsPanel = "Coins";
inline constexpr std::string_view kEnergyPanel = "Energy";
inline constexpr std::string_view kGemsPanel = "Gems";

// The two persistent covers.
inline constexpr std::string_view kSimpleTransition = "simple transition";
inline constexpr std::string_view kTransitionCloud = "Transition cloud";
inline constexpr std::string_view kMusicPlayer = "music player";
// Level buttons of the map whose level is playable.
inline constexpr std::string_view kUnlocked = "Unlocked";
inline constexpr std::string_view kStoryChart = "Story Chart";
// The two fleets of the scenery, each seeking the other.
inline constexpr std::string_view kGoodBoat = "GoodBoat";
inline constexpr std::string_view kBadBoat = "BadBoat";

}  // namespace sl::tags
