#pragma once
#include <string>

#include "platform/ui/widget.h"

namespace eng {

// A picture in a rectangle, tinted; `fill_amount` shows its left share (health bars).
class Image : public Widget {
 public:
  Image() = default;
  explicit Image(std::string art_path, Color tint = {}) : art(std::move(art_path)), color(tint) {}
  std::string art;  // empty: a flat rectangle of `color`
  Color color;
  float fill_amount = 1;
  bool preserve_aspect = false;  // fitted and centred instead of stretched

  void draw(Painter& painter, Rect rect, float scale) override;
};

}  // namespace eng
