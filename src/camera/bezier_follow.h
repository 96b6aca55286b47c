#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sl {

// Glides its object along a closed cycle of Bezier routes, each route object's
// first four children being its control points.
class BezierFollow : public eng::Behaviour {
 public:
  std::vector<eng::ObjectHandle> routes;  // set in the scene
  int routeToGo = 0;
  float tParam = 0;
  eng::Vec2 dragPosition;
  float speedModifier = 0;  // set in the scene: t per second
  bool routeAllowed = true;

  void Start() override;
  void Update() override;
  eng::Sequence GoByroute(int routeNumber);
};

}  // namespace sl
