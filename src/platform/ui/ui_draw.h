#pragma once

namespace eng {
class World;
class Painter;
}  // namespace eng

namespace eng::ui {

// Draws the active canvases, bottom to top, scaled by height to the output.
void draw_ui(World& world, Painter& painter);

}  // namespace eng::ui
