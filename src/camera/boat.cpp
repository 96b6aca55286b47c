/*
 * Steers a boat in one pass per update: gather the other fleet by tag, choose a target, set the
 * attack point and speed, then move and turn. The steps share the attack point and speed, so their
 * order matters. With no enemies the pass ends early and the boat stays put.
 */
#include "camera/boat.h"

#include <cmath>
#include <limits>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

// Until a target is chosen the boat's own place is its attack point.
void Boat::Start() { attackTarg = transform().position().xy(); }

void Boat::Update() {
  Enemies.clear();
  world().for_each_with_tag(EnemyTag(), [&](eng::GameObject& o) { Enemies.push_back(o.handle()); });
  if (Enemies.empty()) return;
  eng::GameObject* chosen = GetClosestEnemy();
  chosen_ = chosen ? chosen->handle() : eng::ObjectHandle{};
  SetTraget();
  MoveToEnemy();
}

eng::GameObject* Boat::GetClosestEnemy() {
  const eng::Vec3 me = transform().position();
  eng::GameObject* best = nullptr;
  float best_score = std::numeric_limits<float>::infinity();
  for (eng::ObjectHandle h : Enemies) {
    eng::GameObject* e = world().get(h);
    if (!e) continue;
    const eng::Vec3 at = e->transform().position();
    // Height weighs far more than distance: a boat level with this one and 4 away scores 0.4, one
    // 1 straight above scores 5.1. The 0.1 keeps distance counting between boats at the same
    // height.
    const float score = (std::fabs(me.y - at.y) * 5 + 0.1f) * eng::distance(me, at);
    if (score < best_score) {  // the first one wins a tie
      best_score = score;
      best = e;
    }
  }
  return best;
}

void Boat::SetTraget() {
  eng::GameObject* chosen = world().get(chosen_);
  if (!chosen) return;
  const eng::Vec2 at = chosen->transform().position().xy();
  const eng::Vec2 me = transform().position().xy();
  if (eng::distance(me, at) >= distance) {
    speed = kSpeed;
    eng::GameObject* first = world().get(Enemies.front());
    const bool left_of_first = first && me.x < first->transform().position().x;
    attackTarg = {at.x, at.y + (left_of_first ? -0.5f : 0.5f)};
  } else {
    speed = 0;  // the attack point keeps its last value
  }
}

void Boat::MoveToEnemy() {
  const eng::Vec2 me = transform().position().xy();
  const eng::Vec2 to = attackTarg - me;
  const float gap = to.length();
  const float step = speed * world().time().delta_time;
  // A gap within one step lands exactly on the point, which prevents overshooting and dividing by
  // a zero gap.
  const eng::Vec2 next = gap <= step || gap == 0 ? attackTarg : me + to * (step / gap);
  transform().set_position({next.x, next.y, 0});
  Rotate();
}

void Boat::Rotate() {
  target = attackTarg;
  position = transform().position().xy();
  direction = position - target;
  // On its attack point there is no way to face: it keeps its heading.
  if (direction.length() < 1e-5f) return;
  // The direction runs from target to boat, so both parts are negated to face the target; one
  // straight above gives 90 degrees.
  const float degrees = std::atan2(-direction.y, -direction.x) * 180.0f / 3.14159265358979f;
  transform().set_rotation(eng::Quat::from_euler_z(degrees));
}

}  // namespace sl
