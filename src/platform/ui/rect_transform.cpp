/*
 * Places UI rectangles by walking from an object up to its canvas and laying out each level inside
 * the one above.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace eng {

RectTransform& RectTransform::place(GameObject& o, Vec2 anchor, Vec2 size, Vec2 position, std::optional<Vec2> pivot) {
  RectTransform* rt = o.get<RectTransform>();
  if (!rt) rt = &o.add<RectTransform>();
  rt->anchor_min = rt->anchor_max = anchor;
  // The pivot follows the anchor by default, so anchor {1, 0} pins the object's own top-right
  // corner.
  rt->pivot = pivot.value_or(anchor);
  rt->size = size;
  rt->position = position;
  return *rt;
}

RectTransform& RectTransform::stretch(GameObject& o, float inset) {
  RectTransform* rt = o.get<RectTransform>();
  if (!rt) rt = &o.add<RectTransform>();
  rt->anchor_min = {0, 0};
  rt->anchor_max = {1, 1};
  rt->pivot = {0.5f, 0.5f};
  // The size adds to the anchor box, so an inset of 10 takes 20 off each dimension.
  rt->size = {-2 * inset, -2 * inset};
  rt->position = {};
  return *rt;
}

Rect RectTransform::layout(Rect parent) const {
  float ax0 = parent.x + parent.w * anchor_min.x, ax1 = parent.x + parent.w * anchor_max.x;
  float ay0 = parent.y + parent.h * anchor_min.y, ay1 = parent.y + parent.h * anchor_max.y;
  float w = (ax1 - ax0) + size.x, h = (ay1 - ay0) + size.y;
  // In a 1920-wide parent, anchor and pivot x of 1, width 200 and position -20 give 1900 here and
  // a left edge of 1700.
  float px = ax0 + (ax1 - ax0) * pivot.x + position.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + position.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

std::optional<Rect> reference_rect(const GameObject& o, const Viewport& vp) {
  // A canvas ends the climb and takes the whole screen, even when nested.
  if (o.get<Canvas>()) return reference_canvas(vp);
  if (!o.parent()) return std::nullopt;
  auto parent = reference_rect(*o.parent(), vp);
  if (!parent) return std::nullopt;
  const RectTransform* rt = o.get<RectTransform>();
  return rt ? rt->layout(*parent) : *parent;
}

}  // namespace eng
