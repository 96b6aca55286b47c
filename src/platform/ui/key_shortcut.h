#pragma once
#include <string>

#include "platform/core/input_state.h"
#include "platform/ui/widget.h"

namespace eng {

// The key of the button it stands on: the key (or the controller's button)
// presses the button as a tap would, and while keys are in use a small plate in
// a corner of the button names it.
class KeyShortcut : public Widget {
 public:
  KeyShortcut() = default;
  KeyShortcut(Key k, Key pad = Key::Other) : key(k), pad_key(pad) {}
  Key key = Key::Other;
  Key pad_key = Key::Other;  // on a controller; Other: none
  // Off for a hint of a key that something else reads (Space throws, Escape
  // pauses); the controller's button always presses.
  bool presses = true;
  // What the plate says instead of the key's own name (a key pair, "Start").
  std::string label, pad_label;
  // The corner of the button the plate sits on, as shares: {0, 0} top left.
  Vec2 corner;

  bool went_down(const InputState& in) const;
  // The plate's words now; empty when it does not show.
  std::string shown_label() const;
  void draw(Painter& painter, Rect rect, float scale) override;
};

}  // namespace eng
