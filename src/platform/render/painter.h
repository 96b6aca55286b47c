#pragma once
#include <string_view>

#include "platform/core/input_state.h"
#include "platform/core/math.h"
#include "platform/render/render_types.h"

namespace eng {

struct RendererImpl;

// Screen-space drawing in output pixels, for the UI and overlays.
class Painter {
 public:
  explicit Painter(RendererImpl& impl) : impl_(&impl) {}

  Viewport viewport() const;
  void fill(Rect dst, Color c);
  // The art stretched over `dst`; `fill_amount` keeps only its left share.
  void image(std::string_view art, Rect dst, Color tint = {}, float fill_amount = 1);
  // The art's own size in pixels ({0, 0} when missing).
  Vec2 art_size(std::string_view art);
  // Corners keep their shape; `border_art` is the border in the art's pixels,
  // `border_px` how thick it is drawn.
  void nine_slice(std::string_view art, Rect dst, float border_art, float border_px, Color tint = {});
  Vec2 text_size(std::string_view text, int px, bool bold);
  // Text inside `box`, aligned; with `wrap` lines break at the box width.
  void text(std::string_view text, Rect box, int px, bool bold, Color c, Align align = Align::Center,
            VAlign valign = VAlign::Middle, bool wrap = false);

 private:
  RendererImpl* impl_;
};

}  // namespace eng
