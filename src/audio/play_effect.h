#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace sl {

// The level the unit blows, deaths, arrow hits and tower hits play at: loud enough
// to hear over the battle music, well under the jingles.
inline constexpr float kUnitEffectVolume = 0.3f;
// Arrows land by the dozen: each a little softer.
inline constexpr float kArrowHitVolume = 0.2f;

// True while "Sounds" is 0 (effects on).
bool SoundsOn(const eng::World& world);
// `clip` once at the main camera, unless effects are off.
void PlayEffect(eng::World& world, std::string_view clip, float volume);
// A tower's stones taking a blow, at most every `kTowerHitGap` seconds of real
// time per tower part (`last` is the part's own record), unless effects are off.
inline constexpr double kTowerHitGap = 0.3;
void PlayTowerHit(eng::World& world, double& last);
// `clip` once at the main camera, whatever the settings (the jingles).
void PlayAtCamera(eng::World& world, std::string_view clip, float volume);

}  // namespace sl
