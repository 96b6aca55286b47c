/*
 * Rebuilds the hint on each Update and writes it to the Label on the same object only if it
 * changed; with a pad in use the key is left out.
 */
#include "platform/ui/key_hint.h"

#include "platform/core/key_names.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace eng {

std::string KeyHint::shown() const {
  ui::UiSystem& ui = ui::UiSystem::of(world());
  if (!ui.keys_in_use() || ui.pad_in_use()) return words;
  return words + " (" + KeyLabel(key, false) + ")";
}

void KeyHint::Update() {
  auto* label = object().get<Label>();
  if (!label) return;
  std::string text = shown();
  if (label->text != text) label->text = std::move(text);
}

}  // namespace eng
