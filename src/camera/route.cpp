/*
 * Blends four points with the cubic Bernstein weights, which sum to 1.
 */
#include "camera/route.h"

namespace sl {

eng::Vec2 BezierPoint(const eng::Vec2 (&p)[4], float t) {
  const float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

}  // namespace sl
