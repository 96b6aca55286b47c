#pragma once
#include "platform/render/render_types.h"
#include "platform/render/screen_overlay.h"

namespace eng::ui {

// Draws the active canvases, bottom to top, scaled by height to the output. It
// holds nothing of a world's, so one serves every world.
class UiOverlay final : public ScreenOverlay {
 public:
  static UiOverlay& shared();
  void draw(World& world, Painter& painter) override;
};

// The keys' focus ring around `r` (output pixels).
void draw_focus_ring(Painter& painter, Rect r, float scale);

}  // namespace eng::ui
