#include "camera/bezier_follow.h"

#include "camera/route.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

namespace {

// The route's four control points, or false when it lacks them.
bool ControlPoints(eng::World& w, eng::ObjectHandle route, eng::Vec2 (&p)[4]) {
  eng::GameObject* r = w.get(route);
  if (!r || r->children().size() < 4) return false;
  for (int i = 0; i < 4; ++i) p[i] = r->children()[size_t(i)]->transform().position().xy();
  return true;
}

}  // namespace

void BezierFollow::Start() {
  routeToGo = 0;
  tParam = 0;
  routeAllowed = true;
}

void BezierFollow::Update() {
  // No routes, or no way forward along them: the object stays where it is.
  if (!routeAllowed || routes.empty() || !(speedModifier > 0)) return;
  StartSequence(GoByroute(routeToGo));
}

eng::Sequence BezierFollow::GoByroute(int routeNumber) {
  eng::Vec2 p[4];
  if (routeNumber < 0 || size_t(routeNumber) >= routes.size() || !ControlPoints(world(), routes[size_t(routeNumber)], p))
    co_return;  // a route short of its four points is not flown
  routeAllowed = false;
  while (tParam < 1) {
    tParam += world().time().delta_time * speedModifier;
    dragPosition = BezierPoint(p, tParam);
    transform().set_position({dragPosition.x, dragPosition.y, 0});
    co_await eng::EndOfFrame();
  }
  tParam = 0;
  routeToGo += 1;
  if (routeToGo > int(routes.size()) - 1) routeToGo = 0;
  routeAllowed = true;
}

}  // namespace sl
