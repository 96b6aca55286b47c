#include "camera/camerashake.h"

#include <algorithm>
#include <cmath>

#include "camera/pan_zoom.h"
#include "platform/core/world.h"

namespace sl {

void SetCameraShake(eng::World& world, bool value) {
  if (auto* cam = world.find_first<Camerashake>()) cam->shake = value;
}

void Camerashake::Start() { initial = transform().position(); }

void Camerashake::Update() {
  if (shake && !was_shaking_flag_) {
    StopAllSequences();
    StartSequence(Shaking());
  }
  was_shaking_flag_ = shake;
}

bool Camerashake::Invoke(std::string_view operation) {
  if (operation == "SetboolTrue") Setbool(true);
  else if (operation == "SetboolFalse") Setbool(false);
  else return false;
  return true;
}

eng::Sequence Camerashake::Shaking() {
  shaking_ = true;
  float elapsed = 0;
  // The offset is put on after every other step of the frame has moved the camera and
  // taken off again after drawing, so dragging and zooming never see it.
  while (elapsed < kShakeSeconds) {
    eng::Vec3 rest = transform().position();
    float fade = 1.0f - elapsed / kShakeSeconds;
    float size = amplitude * fade * fade;
    constexpr float kTwoPi = 6.2831853f;
    eng::Vec3 shaken = rest + eng::Vec3{size * std::sin(kTwoPi * 13.0f * elapsed),
                                        size * std::sin(kTwoPi * 17.0f * elapsed + 1.3f), 0};
    if (const auto* pan = object().get<PanZoom>()) {
      // Never further out of the drag bounds than the camera already stands.
      shaken.x = eng::clampf(shaken.x, std::min(rest.x, pan->minX), std::max(rest.x, pan->maxX));
    }
    transform().set_position(shaken);
    co_await eng::EndOfFrame();
    transform().set_position(rest);
    co_await eng::NextFrame();
    elapsed += world().time().unscaled_delta_time;
  }
  shaking_ = false;
}

}  // namespace sl
