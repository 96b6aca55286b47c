#pragma once
#include "platform/core/component.h"

namespace sl {

// The deployment gauge on a slider of the battle screen: each deployment (and the
// Space key) raises it by the fighter's cost; it sinks by 0.32 a second of game time.
// The gauge value spans [minValue, maxValue], the slider's range; the slider itself
// shows it as a share from 0 to 1.
class Timer : public eng::Behaviour {
 public:
  float minValue{}, maxValue{};  // set in the scene: the slider's range

  void Update() override;
  void SetLevelTime(float amount);
  float GetLevelTime() const;
  eng::Sequence AddValue();
};

}  // namespace sl
