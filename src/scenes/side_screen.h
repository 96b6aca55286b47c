#pragma once
#include <functional>
#include <string>

#include "platform/core/world.h"

namespace sl {

// The frame the shop and upgrade screens share, built in the order the screen
// needs it: camera and music, the shaded map backdrop, the back button with the
// title banner, and the Escape key that closes an open offer before leaving.

// The fade, the camera with its ears and the menu music.
void SideScreenCamera(eng::World& w);
// The screen's canvas over the map backdrop and its shade.
eng::GameObject& SideScreenCanvas(eng::World& w, const std::string& name);
// The back button, top left, and the title banner named "<prefix> banner".
void SideScreenHeading(eng::GameObject& screen, const std::string& prefix, const std::string& title,
                       const std::function<void()>& leave);
// The offer panels on `controller` and the Escape key that closes them or leaves.
void SideScreenBackKey(eng::World& w, eng::GameObject& controller, std::function<void()> leave);

}  // namespace sl
