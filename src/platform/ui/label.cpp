/*
 * Draws text at its size in output pixels, skipping sizes that round to zero.
 */
#include "platform/ui/label.h"

#include <cmath>

#include "platform/render/painter.h"

namespace eng {

void Label::draw(Painter& painter, Rect rect, float scale) {
  int px = int(std::lround(size * scale));
  if (px > 0) painter.text(text, rect, px, bold, color, align, valign, wrap);
}

}  // namespace eng
