#pragma once
#include <string>

#include "platform/ui/widget.h"

namespace eng {

// A nine-sliced frame that stretches to its rectangle; it takes the taps on it.
class Panel : public Widget {
 public:
  Panel() { raycast_target = true; }
  explicit Panel(std::string art_path, float border_px = 48) : Panel() {
    art = std::move(art_path);
    border = border_px;
  }
  std::string art = "ui/panel.svg";
  float border = 48;        // of the art, in its own pixels
  float border_scale = 1;   // drawn border = border x border_scale reference pixels
  Color color;

  void draw(Painter& painter, Rect rect, float scale) override;
};

}  // namespace eng
