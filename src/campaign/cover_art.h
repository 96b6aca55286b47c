#pragma once
#include <string>

#include "platform/render/render_types.h"
#include "platform/ui/widget.h"

namespace eng {
class Painter;
}

namespace sl {

// A piece of a transition cover. Its laid-out rectangle is moved by its
// object's position (reference pixels, y down) and grown about its centre by
// its scale, so the animator's pose tracks slide and puff it without touching
// the layout.
class CoverArt : public eng::Widget {
 public:
  CoverArt() = default;
  CoverArt(std::string art_path, eng::Color tint) : art(std::move(art_path)), color(tint) {}
  std::string art;  // empty: a flat rectangle of `color`
  eng::Color color;

  void draw(eng::Painter& painter, eng::Rect rect, float scale) override;
};

}  // namespace sl
