#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The number written on an open level spot of the map: a label of the map's
// screen that stands over the spot wherever the camera shows it.
class SpotNumber : public eng::Behaviour {
 public:
  eng::ObjectHandle spot;  // the level button, named with its number
  float size = 54;         // reference pixels when the map fills the screen's height

  void Update() override;
};

}  // namespace sl
