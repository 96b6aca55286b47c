#include "platform/ui/ui_overlay.h"

#include <vector>

#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/ui/rect_transform.h"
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
}

}  // namespace eng::ui
