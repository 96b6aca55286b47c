#include "camera/camerashake.h"

#include <algorithm>
#include <cmath>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "base/unit_lists.h"
#include "camera/pan_zoom.h"

namespace sl {

void SetCameraShake(eng::World& world, bool value) {
  if (auto* cam = world.find_first<Camerashake>()) cam->shake = value;
}

void Camerashake::Start() {
  initial = transform().position();
  gems = FindTagged(world(), tags::kGemsPanel);
}

void Camerashake::Update() {
  if (shake && !was_shaking_flag_) StartSequence(Shaking(++shake_generation_));
  was_shaking_flag_ = shake;
  StopRainyDay();
  // Drawn only while it rains, so a battle without rain draws nothing extra.
  if (raining) InstanceX = world().random().range_float(kRainLeft, kRainRight);
}

void Camerashake::RainyDay() {
  if (powersClosed && powersClosed(world())) return;
  auto* prefs = world().service<PrefsStore>();
  int charges = prefs ? prefs->GetInt(keys::kArrowRain) : 0;
  if (charges >= 1) {
    prefs->SetInt(keys::kArrowRain, charges - 1);
    raining = true;
    ++rains_;
    if (rains_ == 1) InstanceX = world().random().range_float(kRainLeft, kRainRight);
    StartSequence(SpawnArrows());
    return;
  }
  // No pause without a panel to resume from.
  if (OpenShopPanel(world(), gems)) world().set_time_scale(0);
}

void Camerashake::StopRainyDay() { raining = rains_ > 0; }

eng::Sequence Camerashake::SpawnArrows() {
  double began = world().time().unscaled_time;
  // Each rain keeps its own 15 s; a second press neither shortens nor ends the first.
  while (world().time().unscaled_time - began < kRainSeconds - 1e-6) {
    if (arrow) world().instantiate(arrow, {InstanceX, kRainHeight, 0}, arrowRotation);
    co_await eng::WaitForSecondsRealtime(kArrowEvery);
  }
  --rains_;
  StopRainyDay();
}

eng::Sequence Camerashake::Shaking(unsigned generation) {
  shaking_ = true;
  float elapsed = 0;
  // The offset is put on after every other step of the frame has moved the camera and
  // taken off again after drawing, so dragging and zooming never see it.
  while (elapsed < kShakeSeconds && generation == shake_generation_) {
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
  // A newer shake took over: it alone says when the shaking ends.
  if (generation == shake_generation_) shaking_ = false;
}

}  // namespace sl
