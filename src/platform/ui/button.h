#pragma once
#include <functional>
#include <string>

#include "platform/core/handle.h"
#include "platform/ui/widget.h"

namespace eng {

// Fires `on_click` when the pointer is released over the button it went down
// on. Its tap area grows to the minimum touch target.
class Button : public Widget {
 public:
  Button() { raycast_target = true; }
  explicit Button(std::string label, std::function<void()> click = {}) : Button() {
    text = std::move(label);
    on_click = std::move(click);
  }
  std::function<void()> on_click;
  // A tap area over this world object (a map's level): a tap here is a tap on it.
  ObjectHandle world_target;
  // A press held this long over the button calls `on_hold` instead of clicking: what a
  // touch screen has in place of hovering (a name, a hint).
  std::function<void()> on_hold;
  static constexpr double kHoldSeconds = 0.5;
  bool interactable = true;  // a disabled button is dimmed and still takes the tap
  bool dimmed = false;       // drawn as disabled, yet it still clicks

  std::string text;
  float text_size = 40;
  Color text_color = Color::rgb(0x2A1E14);
  bool bold = true;
  std::string icon;  // drawn in the face, aspect kept (left of the text when both)
  Color icon_color;
  // The face, nine-sliced; empty draws nothing (a tap area over other art).
  std::string art = "ui/button.svg";
  std::string pressed_art = "ui/button_pressed.svg";
  float border = 32;
  Color color;

  bool tappable() const override { return true; }
  bool focusable() const override { return true; }
  bool touch_target() const override { return true; }
  void draw(Painter& painter, Rect rect, float scale) override;
  // Pressed and the pointer still over it.
  bool shows_pressed() const;
};

}  // namespace eng
