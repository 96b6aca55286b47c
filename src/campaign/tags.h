#pragma once
#include <string_view>

namespace sl::tags {

// The two persistent covers.
inline constexpr std::string_view kSimpleTransition = "simple transition";
inline constexpr std::string_view kTransitionCloud = "Transition cloud";
inline constexpr std::string_view kMusicPlayer = "music player";
// Level buttons of the map whose level is playable.
inline constexpr std::string_view kUnlocked = "Unlocked";
inline constexpr std::string_view kStoryChart = "Story Chart";

}  // namespace sl::tags
