/*
 * Draws the art, or a flat bar when there is none: 200 wide at a fill of 0.25 gives 50.
 */
#include "platform/ui/image.h"

#include "platform/render/painter.h"

namespace eng {

void Image::draw(Painter& painter, Rect rect, float /*scale*/) {
  if (art.empty()) {
    rect.w *= clampf(fill_amount, 0, 1);
    painter.fill(rect, color);
    return;
  }
  if (preserve_aspect) rect = fit_aspect(rect, painter.art_size(art));
  painter.image(art, rect, color, fill_amount);
}

}  // namespace eng
