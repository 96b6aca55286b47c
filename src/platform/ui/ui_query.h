#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace eng {
class World;
}

namespace eng::ui {

// Centre, in output pixels, of the topmost active tappable element of that
// name (a button, a slider, or anything that takes taps); failing that, of an
// active world object of that name with a collider, through the main camera.
std::optional<Vec2> TapPoint(World& world, std::string_view name);

// The text of the topmost active label, or button label, of that name.
std::optional<std::string> TextOf(World& world, std::string_view name);

// An active UI element of that name is drawn, or an active world object has it.
bool Shown(World& world, std::string_view name);

}  // namespace eng::ui
