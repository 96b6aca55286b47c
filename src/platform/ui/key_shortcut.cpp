/*
 * Answers whether a button's shortcut went down and draws the plate that names it. Both follow the
 * device: a pad uses pad_key and pad_label, a keyboard key and label. An empty shown_label means
 * that no plate is drawn.
 */
#include "platform/ui/key_shortcut.h"

#include <algorithm>

#include "platform/core/key_names.h"
#include "platform/core/object.h"
#include "platform/render/painter.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {
constexpr float kPlateHeight = 38;
constexpr float kTextSize = 28;
}  // namespace

// Key::Other stands for no key, so it is ruled out before the lookup; otherwise an unset shortcut
// could match an input reported as Other.
bool KeyShortcut::went_down(const InputState& in) const {
  if (in.from_pad) return pad_key != Key::Other && in.key_down(pad_key);
  return presses && key != Key::Other && in.key_down(key);
}

std::string KeyShortcut::shown_label() const {
  const ui::UiSystem& ui = ui::UiSystem::of(world());
  if (!ui.keys_in_use()) return {};
  if (ui.pad_in_use()) return !pad_label.empty() ? pad_label : KeyLabel(pad_key, true);
  return !label.empty() ? label : KeyLabel(key, false);
}

void KeyShortcut::draw(Painter& painter, Rect rect, float scale) {
  std::string text = shown_label();
  if (text.empty()) return;
  float h = kPlateHeight * scale;
  // Never narrower than high: at scale 1 one character needs 33.36, so the plate stays a 38
  // square, while three give 68.08.
  float w = std::max(h, (float(text.size()) * 0.62f * kTextSize + 16) * scale);
  // Over the corner, standing out past the face a little.
  float x = rect.x + (rect.w - w) * corner.x + (corner.x > 0.5f ? 4 : -4) * scale;
  float y = rect.y + (rect.h - h) * corner.y + (corner.y > 0.5f ? 4 : -4) * scale;
  Rect plate{x, y, w, h};
  // A light key cap with a dark rim reads on every background.
  painter.fill({plate.x - 2 * scale, plate.y - 2 * scale, plate.w + 4 * scale, plate.h + 4 * scale},
               Color::rgb(0x1E1A24));
  painter.fill(plate, Color::rgb(0xFFF3D6));
  painter.text(text, plate, int(kTextSize * scale + 0.5f), true, Color::rgb(0x1E1A24), Align::Center,
               VAlign::Middle, false);
}

}  // namespace eng
