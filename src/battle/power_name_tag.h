#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sl {

// One tag for all the power buttons, shown under the button a long press held (a touch
// screen has no hover): what the power is, for a couple of seconds of real time.
class PowerNameTag : public eng::Behaviour {
 public:
  static constexpr double kSeconds = 2.5;
  eng::ObjectHandle label;  // set in the scene: the tag's text

  void Update() override;
  // Under the button at `buttonPosition` (the buttons' own anchored position).
  void Show(std::string_view name, eng::Vec2 buttonPosition);

 private:
  double until_ = 0;
};

}  // namespace sl
