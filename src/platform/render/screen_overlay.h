#pragma once

namespace eng {

class Painter;
class World;

// What the renderer draws over the world's sprites and under the notice line, in
// screen pixels. A world offers one as a service: the UI's canvases, offered by
// the first canvas (`ui::UiOverlay`).
class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  virtual void draw(World& world, Painter& painter) = 0;
};

}  // namespace eng
