/*
 * Paints a world's UI in one pass: the collected items are drawn in list order, so later ones
 * cover earlier ones, and the focus ring goes over them all. The ring is placed from the same
 * list, so a focused control that was not collected gets none.
 */
#include "platform/ui/ui_overlay.h"

#include <vector>

#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

namespace eng::ui {

UiOverlay& UiOverlay::shared() {
  static UiOverlay overlay;
  return overlay;
}

void UiOverlay::draw(World& world, Painter& painter) {
  thread_local std::vector<UiItem> items;
  collect_ui(world, items);
  float s = canvas_scale(painter.viewport());
  for (const UiItem& item : items)
    if (item.widget) item.widget->draw(painter, item.rect.scaled(s), s);
  ObjectHandle focused = UiSystem::of(world).focused();
  if (!focused) return;
  // Searched from the top, so the uppermost focusable widget of the focused object gets the ring.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->widget && it->widget->focusable() && it->widget->object().handle() == focused) {
      draw_focus_ring(painter, it->widget->hit_rect(it->rect, kMinTouchTarget).scaled(s), s);
      return;
    }
  }
}

// Measured outward from `r` in reference units, the bands cover 14 to 10, 10 to 4 and 4 to 1, so
// they meet without gaps.
void draw_focus_ring(Painter& painter, Rect r, float scale) {
  // A gold band between two dark ones: one of them stands out on any background.
  auto frame = [&](float grow, float width, Color c) {
    Rect o{r.x - grow * scale, r.y - grow * scale, r.w + 2 * grow * scale, r.h + 2 * grow * scale};
    float t = width * scale;
    painter.fill({o.x, o.y, o.w, t}, c);
    painter.fill({o.x, o.y + o.h - t, o.w, t}, c);
    // The side strips stop short of the top and bottom ones, so no corner is painted twice.
    painter.fill({o.x, o.y + t, t, o.h - 2 * t}, c);
    painter.fill({o.x + o.w - t, o.y + t, t, o.h - 2 * t}, c);
  };
  const Color dark = Color::rgb(0x1E1A24);
  frame(14, 4, dark);
  frame(10, 6, Color::rgb(0xFFD23F));
  frame(4, 3, dark);
}

}  // namespace eng::ui
