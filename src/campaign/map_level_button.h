#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace sl {

// The tap control of a map level button: selects the button's level for the
// play button (with the click). A locked level refuses the tap: its cover shakes
// and the refusal sounds, and the chosen level stays.
class MapLevelButton : public eng::Behaviour {
 public:
  bool HandlesTap() const override { return true; }
  void OnTap() override;
};

}  // namespace sl
