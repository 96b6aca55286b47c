#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace sl {

// The level the unit blows, deaths, arrow hits and tower hits play at: loud enough
// to hear over the battle music, well under the jingles.
inline constexpr float kUnitEffectVolume = 0.3f;

// True while "Sounds" is 0 (effects on).
bool SoundsOn(const eng::World& world);
// `clip` once at the main camera, unless effects are off.
void PlayEffect(eng::World& world, std::string_view clip, float volume);
// `clip` once at the main camera, whatever the settings (the jingles).
void PlayAtCamera(eng::World& world, std::string_view clip, float volume);

}  // namespace sl
