#pragma once
#include <string_view>

namespace sl::tags {

// Objects of the special powers, found by tag.
inline constexpr std::string_view kFireball = "Fireball";
inline constexpr std::string_view kAvatar = "avatar";
inline constexpr std::string_view kAimer = "aimer";
inline constexpr std::string_view kShootCanvas = "shootCanvas";
inline constexpr std::string_view kFireText = "FireText";
inline constexpr std::string_view kDragonText = "DragonText";

}  // namespace sl::tags
