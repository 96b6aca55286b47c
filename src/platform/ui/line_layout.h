#pragma once
#include "platform/core/math.h"

namespace eng {

// Positions of items set out in a row or a column at equal steps, in a canvas's
// reference pixels: item i stands at first + step * i.
class LineLayout {
 public:
  // Left to right (a negative step runs right to left).
  static constexpr LineLayout Row(Vec2 first, float step) { return {first, {step, 0}}; }
  // Top to bottom (y grows downwards on a canvas).
  static constexpr LineLayout Column(Vec2 first, float step) { return {first, {0, step}}; }
  // `count` items centred on x = 0 at height y, `step` apart.
  static constexpr LineLayout CentredRow(int count, float step, float y = 0) {
    return {{-step * float(count - 1) / 2, y}, {step, 0}};
  }

  constexpr Vec2 operator[](int index) const { return first_ + step_ * float(index); }
  // The position of the next item; the first call gives item 0.
  constexpr Vec2 next() { return (*this)[next_++]; }

 private:
  constexpr LineLayout(Vec2 first, Vec2 step) : first_(first), step_(step) {}
  Vec2 first_, step_;
  int next_ = 0;
};

}  // namespace eng
