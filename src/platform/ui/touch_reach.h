#pragma once
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace eng::ui {

// A target on screen that a fingertip can miss, and how.
struct ShortReach {
  std::string name;
  std::string why;
};

// Every touch target a tap can reach now (nothing modal above it) and every small
// world object that takes taps (a map's level), each probed through the real tap
// path at the centre, corners and edge midpoints of a fingertip's box around its
// centre (44 points a side, kept on the screen): those some probe misses.
std::vector<ShortReach> SmallTargets(World& world);

}  // namespace eng::ui
