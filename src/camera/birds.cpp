#include "camera/birds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"

namespace sl {

void Birds::Start() {
  birdSpeed = dice.range_float(2, 5);
  scale = dice.range_float(0.1f, 0.25f);
  beatPhase = dice.range_float(0, 1);
  transform().local_scale = {scale, scale, 0};
  Flap(0);
}

void Birds::Update() {
  const eng::Vec3 at = transform().position();
  const float dt = world().time().delta_time;
  const float step = birdSpeed * dt;
  const float x = at.x - kGoneX <= step ? kGoneX : at.x - step;
  transform().set_position({x, at.y, 0});
  if (x <= kGoneX) {
    Destroy();
    return;
  }
  Flap(dt);
}

// In game time, like the flight: a paused battle holds its birds mid-beat.
void Birds::Flap(float dt) {
  if (wingPoses.empty() || world().unseen) return;
  beatPhase = std::fmod(beatPhase + dt * beatsPerSecond, 1.0f);
  const size_t pose = std::min(size_t(beatPhase * float(wingPoses.size())), wingPoses.size() - 1);
  if (pose == pose_) return;
  pose_ = pose;
  // A new picture redraws only the bird's own rectangle.
  if (auto* art = object().get<eng::Sprite>()) art->art = wingPoses[pose];
}

void Birds::Destroy() { world().destroy(object()); }

}  // namespace sl
