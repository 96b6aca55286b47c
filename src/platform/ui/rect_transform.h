#pragma once
#include <algorithm>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/input_state.h"
#include "platform/core/math.h"
#include "platform/render/render_types.h"
#include "platform/ui/widget.h"

namespace eng {

class GameObject;

// Where a UI object sits inside its parent's rectangle. Units are pixels of the
// 1080-high reference canvas, x right and y DOWN, (0, 0) at the top-left.
// The anchors are shares of the parent rectangle; together they give the
// anchor box. The rectangle is the anchor box grown by `size`, placed so that
// its pivot lies `position` away from the pivot's point in the anchor box.
// With both anchors at one point `size` is simply the size.
class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};

  // A fixed-size rectangle anchored at one point of the parent (e.g. {1, 0} top-right).
  static RectTransform& place(GameObject& o, Vec2 anchor, Vec2 size, Vec2 position = {}, std::optional<Vec2> pivot = {});
  // Fills the parent, less `inset` on every side.
  static RectTransform& stretch(GameObject& o, float inset = 0);

  Rect layout(Rect parent) const;
};

// The reference canvas is 1080 high and as wide as the output's aspect, so
// anchored layouts hold from 4:3 to 21:9; it is scaled by height to pixels.
constexpr float kReferenceHeight = 1080.0f;
inline float canvas_scale(const Viewport& vp) { return float(vp.height) / kReferenceHeight; }
inline Rect reference_canvas(const Viewport& vp) { return {0, 0, kReferenceHeight * vp.aspect(), kReferenceHeight}; }
// A fingertip's width in reference units: 44 points of this screen (about 122 on a
// phone at 3 pixels a point, 44 on a desktop's 1080p).
inline float finger_width(const Viewport& vp) {
  float s = canvas_scale(vp);
  return s > 0 ? kMinTouchPoints * vp.pixels_per_point / s : kMinTouchTarget;
}
// What a touch target's tap area grows to: a fingertip, and never less than 48.
inline float min_touch_target(const Viewport& vp) { return std::max(kMinTouchTarget, finger_width(vp)); }

// The object's rectangle in reference units; none when it is not under a canvas.
std::optional<Rect> reference_rect(const GameObject& o, const Viewport& vp);

}  // namespace eng
