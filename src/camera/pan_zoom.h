#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace sl {

// Dragging the battle camera sideways with the pointer, within [minX, maxX].
class PanZoom : public eng::Behaviour {
 public:
  float minX{}, maxX{};  // set in the scene
  eng::Vec3 touchStart;

  void Update() override { TouchStarted(); }

  void TouchStarted();
  void MoveCame(float direction);
  void clamP();

 private:
  bool dragging_ = false;  // a drag that began while this behaviour was on
};

}  // namespace sl
