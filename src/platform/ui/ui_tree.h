#pragma once
#include <vector>

#include "platform/render/render_types.h"

namespace eng {
class World;
class Widget;
class Canvas;
}  // namespace eng

namespace eng::ui {

// One drawn thing of the UI, with its rectangle in reference units. A modal
// canvas also gives an item with no widget, under everything of its own.
struct UiItem {
  Widget* widget = nullptr;
  Canvas* canvas = nullptr;
  Rect rect;
};

// The active UI, bottom to top: canvases by sorting order (then creation),
// inside a canvas parents before children, children in order.
void collect_ui(World& world, std::vector<UiItem>& out);

}  // namespace eng::ui
