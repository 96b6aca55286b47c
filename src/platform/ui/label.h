#pragma once
#include <string>

#include "platform/ui/widget.h"

namespace eng {

// Text in a rectangle, wrapped at its width.
class Label : public Widget {
 public:
  Label() = default;
  explicit Label(std::string t, float size_px = 40, Color c = Color::rgb(0x2A1E14))
      : text(std::move(t)), size(size_px), color(c) {}
  std::string text;
  float size = 40;  // reference pixels
  Color color = Color::rgb(0x2A1E14);
  bool bold = false;
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  // One line that never leaves its rectangle: a text too wide is drawn smaller, down
  // to half its size (a balance of ten digits in a box made for four).
  bool shrink_to_fit = false;

  void draw(Painter& painter, Rect rect, float scale) override;
};

}  // namespace eng
