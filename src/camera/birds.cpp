#include "camera/birds.h"

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

void Birds::Start() {
  birdSpeed = dice.range_float(2, 5);
  scale = dice.range_float(0.1f, 0.25f);
  transform().local_scale = {scale, scale, 0};
}

void Birds::Update() {
  const eng::Vec3 at = transform().position();
  const float step = birdSpeed * world().time().delta_time;
  const float x = at.x - kGoneX <= step ? kGoneX : at.x - step;
  transform().set_position({x, at.y, 0});
  if (x <= kGoneX) Destroy();
}

void Birds::Destroy() { world().destroy(object()); }

}  // namespace sl
