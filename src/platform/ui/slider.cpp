/*
 * Keeps a value from 0 to 1, set by pointer position or by key step, and draws it as a bar with an
 * optional knob. Both setters store the value before calling on_change, so a handler reads the new
 * one.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/render/painter.h"

namespace eng {

void Slider::drag_to(float x, Rect rect) {
  if (!interactable || rect.w <= 0) return;
  float v = clampf((x - rect.x) / rect.w, 0, 1);
  // Dragging on past an end clamps to the same value, so on_change does not fire again.
  if (v == value) return;
  value = v;
  if (on_change) on_change(v);
}

void Slider::step(float by) {
  if (!interactable) return;
  float v = clampf(value + by, 0, 1);
  if (v == value) return;
  value = v;
  if (on_change) on_change(v);
}

void Slider::draw(Painter& painter, Rect rect, float scale) {
  float bar = meter ? rect.h : std::max(4.0f, rect.h * 0.3f);
  Rect groove{rect.x, rect.y + (rect.h - bar) * 0.5f, rect.w, bar};
  painter.fill({groove.x - 3 * scale, groove.y - 3 * scale, groove.w + 6 * scale, groove.h + 6 * scale},
               Color::rgb(0x1E1A24));
  painter.fill(groove, track);
  painter.fill({groove.x, groove.y, groove.w * clampf(value, 0, 1), groove.h}, fill);
  if (meter) return;
  float knob_w = rect.h * 0.7f;
  // Centred on the value, so at 0 and 1 half the knob stands outside the rectangle.
  Rect knob{rect.x + rect.w * clampf(value, 0, 1) - knob_w * 0.5f, rect.y, knob_w, rect.h};
  painter.nine_slice("ui/button.svg", knob, 32, knob_w * 0.45f, interactable ? Color{} : Color{150, 150, 150, 255});
}

}  // namespace eng
