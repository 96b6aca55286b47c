#pragma once
#include <cstdint>

#include "platform/core/component.h"

namespace sl {

// The burning effect under an enemy body: lit by the dragon's flame, it hurts the
// unit for 2 s of real time, `dag` a second, and `dag` at once the first time.
class Fired : public eng::Behaviour {
 public:
  static constexpr float kBurnSeconds = 2;
  // The dragon levels there are templates for: a stored level outside them burns as
  // the nearest one, as the dragon that flies is chosen.
  static constexpr int32_t kMaxDragonLevel = 4;

  int32_t dag = 0;

  void Update() override;
  void Damage();
  eng::Sequence Inactivate();

 protected:
  void on_active_changed(bool active) override;

 private:
  bool lit_before_ = false;
  bool timer_pending_ = false;
};

}  // namespace sl
