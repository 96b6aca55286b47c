#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace sl {

// The battle camera's two views: zoomed in (5 units high, dragging on) and zoomed out
// (10 units high, the whole field, pinned in place).
class ZommInAndOut : public eng::Behaviour {
 public:
  static constexpr float kZoomedInHalfHeight = 2.5f;
  static constexpr float kZoomedOutHalfHeight = 5.0f;

  bool zoommedIn{}, zoomedOut{};  // set in the scene: the starting view
  eng::Vec3 zoomInCoord, zoomOutCoord;  // set in the scene

  void Update() override;

  void ZoomOut();
  void ZoomIn();
  void AdjustZoom();

 private:
  void HoldStill();
};

}  // namespace sl
