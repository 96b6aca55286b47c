#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_types.h"

namespace eng {

// A piece of art drawn at its object's world position, rotation and scale.
class Sprite : public Component {
 public:
  Sprite() : Component(DrawnOnly{}) {}
  explicit Sprite(std::string art_path, Vec2 size_units = {}, Vec2 pivot_point = {0.5f, 0.5f})
      : Component(DrawnOnly{}), art(std::move(art_path)), size(size_units), pivot(pivot_point) {}

  std::string art;  // relative to assets/art, e.g. "units/player/head.svg"
  // World units. One side 0 keeps the art's aspect; both 0 take the art's own
  // size at 100 px per unit (the unit-part scale of the art).
  Vec2 size;
  // The point of the image that sits on the object's position, as a share of
  // the image, y down like the art file: (0.5, 0.95) for a head whose neck is at
  // (20, 38) of 40x40.
  Vec2 pivot{0.5f, 0.5f};
  int layer = 0;  // sorted first
  int order = 0;  // then this; higher is drawn later
  bool visible = true;
  Color color;  // tint and alpha
  // Scrolls the image inside its own rectangle, wrapping (unrotated sprites only).
  Vec2 texture_offset;
};

}  // namespace eng
