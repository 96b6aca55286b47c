#pragma once
#include "platform/core/component.h"
#include "platform/render/render_types.h"

namespace sl {

// On the player tower's health bar: when the tower takes a blow, the bar flashes and a
// horn sounds, at most once every kGapSeconds of real time, so a player busy at the
// column learns that the tower is under attack before it falls.
class TowerAlarm : public eng::Behaviour {
 public:
  static constexpr double kGapSeconds = 6;
  static constexpr double kFlashSeconds = 1.5;
  eng::Color flash = eng::Color::rgb(0xFFE08A);  // the bar's colour on the flash's beats

  void Start() override;
  void Update() override;
  bool flashing() const { return flashUntil_ > now_; }

 private:
  float lastHealth_ = -1;
  double lastAlarm_ = -1e9;
  double flashUntil_ = 0;
  double now_ = 0;
  eng::Color normal_{};
};

}  // namespace sl
