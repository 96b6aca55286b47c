/*
 * Draws a button in layers: the face art, then the icon, then the text in the room the icon
 * leaves. The pressed look comes from the UI system on each draw, and a button that is not
 * interactable does not show it, while a dimmed one still can.
 */
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/painter.h"
#include "platform/ui/ui_system.h"

namespace eng {

bool Button::shows_pressed() const { return ui::UiSystem::of(world()).shows_pressed(object()); }

void Button::draw(Painter& painter, Rect rect, float scale) {
  bool down = interactable && shows_pressed();
  Color face = color;
  bool faded = !interactable || dimmed;
  if (faded) face = {uint8_t(face.r * 0.6f), uint8_t(face.g * 0.6f), uint8_t(face.b * 0.6f), face.a};
  const std::string& face_art = down && !pressed_art.empty() ? pressed_art : art;
  // The cap keeps the top and bottom borders from meeting on a low button: at height 60 and scale
  // 1, a border of 32 is drawn as 20.4.
  if (!face_art.empty()) painter.nine_slice(face_art, rect, border, std::min(border * scale, rect.h * 0.34f), face);
  // The face art keeps its content in y 12..80 of 96 (18..86 when pressed).
  float shift = down ? 6.0f / 96.0f : 0.0f;
  float inset_x = face_art.empty() ? 0.0f : std::min(border * scale, rect.h * 0.34f) * 0.75f;
  Rect content{rect.x + inset_x, rect.y + rect.h * (12.0f / 96.0f + shift), rect.w - 2 * inset_x, rect.h * (68.0f / 96.0f)};
  if (face_art.empty()) content = rect;
  Color ink = text_color, tint = icon_color;
  if (faded) ink.a = tint.a = 150;
  if (!icon.empty()) {
    Rect box = content;
    // The icon gets at most 40% of the width, so the text keeps at least 60%.
    if (!text.empty()) box.w = std::min(content.h, content.w * 0.4f);
    painter.image(icon, fit_aspect(box, painter.art_size(icon)), tint);
    if (!text.empty()) {
      content.x += box.w;
      content.w -= box.w;
    }
  }
  int px = int(std::lround(text_size * scale));
  if (!text.empty() && px > 0) painter.text(text, content, px, bold, ink, Align::Center, VAlign::Middle, false);
}

}  // namespace eng
