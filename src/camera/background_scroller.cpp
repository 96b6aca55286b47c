#include "camera/background_scroller.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

namespace {
// Kept within one turn of the image: a long run never loses precision.
float Wrap(float v) { return std::isfinite(v) ? v - std::floor(v) : 0.0f; }
}  // namespace

void BackgroundScroller::Start() {
  myMaterial = object().get<eng::Sprite>();
  offset = {backgroundScrollSpeed, 0};
}

void BackgroundScroller::Update() {
  if (!myMaterial) return;
  const float dt = world().time().delta_time;
  eng::Vec2& at = myMaterial->texture_offset;
  at = {Wrap(at.x + offset.x * dt), Wrap(at.y + offset.y * dt)};
}

}  // namespace sl
