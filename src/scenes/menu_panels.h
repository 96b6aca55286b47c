#pragma once
#include <string>

#include "platform/core/world.h"

namespace sl::ui {

// A panel of a menu screen: a stretched root (the thing shown and hidden) with a
// dimmed screen behind a framed, titled window. Returns the window; its root is
// the window's parent.
eng::GameObject& MenuPanel(eng::GameObject& canvas, const std::string& name, const std::string& title, eng::Vec2 size);

// A line of body text inside a window.
eng::GameObject& Note(eng::GameObject& window, const std::string& name, const std::string& text, eng::Vec2 size,
                      eng::Vec2 position, float font_px = 40);

}  // namespace sl::ui
