#pragma once
#include "platform/core/component.h"
#include "platform/ui/slider.h"

namespace sl {

// The settings slider kept in step with "Volume" (which no source reads: it drives
// the map's mute icon).
class Volumecontroller : public eng::Behaviour {
 public:
  eng::Slider* slider = nullptr;  // on this object, taken at start

  void Start() override;
  void Update() override;
};

}  // namespace sl
