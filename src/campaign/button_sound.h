#pragma once
#include <string>

namespace eng {
class World;
}

namespace sl {

// The menus' click: `clip` at the main camera, at volume 0.3, unless sounds are muted.
void PlayButtonClip(eng::World& world, const std::string& clip);

}  // namespace sl
