/*
 * Draws the frame; its border is cut in art pixels but drawn in output pixels.
 */
#include "platform/ui/panel.h"

#include "platform/render/painter.h"

namespace eng {

void Panel::draw(Painter& painter, Rect rect, float scale) {
  painter.nine_slice(art, rect, border, border * border_scale * scale, color);
}

}  // namespace eng
