/*
 * Flattens the canvases and their object trees into one bottom-to-top list. Each canvas starts
 * from the whole reference screen, and walk hands every child the rectangle worked out for its
 * parent, so layout and order come from the same pass.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget.h"

namespace eng::ui {

namespace {

void add_widgets(GameObject& o, Canvas& canvas, Rect rect, std::vector<UiItem>& out) {
  o.for_each_component<Widget>([&](Widget& w) { out.push_back({&w, &canvas, rect}); });
}

void walk(GameObject& o, Canvas& canvas, Rect parent, std::vector<UiItem>& out) {
  for (GameObject* child : o.children()) {
    if (!child->alive() || child->get<Canvas>()) continue;  // a canvas below is a root of its own
    const RectTransform* rt = child->get<RectTransform>();
    // A child without a RectTransform passes its parent's rectangle on unchanged.
    Rect r = rt ? rt->layout(parent) : parent;
    add_widgets(*child, canvas, r, out);
    walk(*child, canvas, r, out);
  }
}

}  // namespace

void collect_ui(World& world, std::vector<UiItem>& out) {
  out.clear();
  thread_local std::vector<Canvas*> canvases;
  world.find_all(canvases);
  // The stable sort keeps canvases of equal sorting_order in the order find_all gave them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sorting_order < b->sorting_order; });
  Rect screen = reference_canvas(world.viewport());
  for (Canvas* c : canvases) {
    if (c->modal) out.push_back({nullptr, c, screen});
    add_widgets(c->object(), *c, screen, out);
    walk(c->object(), *c, screen, out);
  }
}

}  // namespace eng::ui
