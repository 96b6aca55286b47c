/*
 * Combines the laid-out rectangle with the object's transform, and draws the result unless it is
 * empty or wholly outside the viewport.
 */
#include "campaign/cover_art.h"

#include "platform/core/object.h"
#include "platform/render/painter.h"

namespace sl {

void CoverArt::draw(eng::Painter& painter, eng::Rect rect, float scale) {
  eng::Vec3 offset = object().transform().position();
  eng::Vec3 grow = object().transform().lossy_scale();
  if (grow.x <= 0 || grow.y <= 0) return;
  eng::Vec2 c = rect.centre();
  float w = rect.w * grow.x, h = rect.h * grow.y;
  // Only the offset is multiplied by scale. A rect 100 wide at x 0, grown by 2 and moved by 10 at
  // scale 1.5, starts at 50 - 100 + 15 = -35.
  eng::Rect r{c.x - w * 0.5f + offset.x * scale, c.y - h * 0.5f + offset.y * scale, w, h};
  eng::Vec2 screen{float(painter.viewport().width), float(painter.viewport().height)};
  if (r.x > screen.x || r.y > screen.y || r.x + r.w < 0 || r.y + r.h < 0) return;  // off screen
  if (art.empty())
    painter.fill(r, color);
  else
    painter.image(art, r, color);
}

}  // namespace sl
