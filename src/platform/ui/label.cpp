/*
 * Draws text at its scaled size, first reduced if it must fit one line.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"

namespace eng {

void Label::draw(Painter& painter, Rect rect, float scale) {
  int px = int(std::lround(size * scale));
  if (shrink_to_fit && px > 1) {
    const float width = painter.text_size(text, px, bold).x;
    // Scales by the ratio of widths: 40 px text measuring 200 in a 150 box becomes 30 px, and 20
    // is its floor.
    if (width > rect.w && width > 0) px = std::max(px / 2, int(float(px) * rect.w / width));
  }
  if (px > 0) painter.text(text, rect, px, bold, color, align, valign, wrap && !shrink_to_fit);
}

}  // namespace eng
