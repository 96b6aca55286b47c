#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sl {

// A cubic Bezier curve through four point objects, its children in order.
// (The game has no scene editor to draw it in.)
class Route : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> controlPoints;  // set in the scene
  eng::Vec2 drawPosition;
};

// The point at t of the curve P0..P3.
eng::Vec2 BezierPoint(const eng::Vec2 (&p)[4], float t);

}  // namespace sl
