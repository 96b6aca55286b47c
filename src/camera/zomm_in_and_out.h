#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "camera/zoomed_out_view.h"

namespace sl {

// The battle camera's two views: zoomed in (5 units high, dragging on) and zoomed out
// (the whole field, pinned in place). With `fitToWindow` the zoomed-out view follows the
// window's shape (see ZoomedOutFit) and `zoomOutCoord` follows it; else it is 10 units
// high at the scene's `zoomOutCoord`.
class ZommInAndOut : public eng::Behaviour {
 public:
  static constexpr float kZoomedInHalfHeight = 2.5f;
  static constexpr float kZoomedOutHalfHeight = 5.0f;

  bool zoommedIn{}, zoomedOut{};  // set in the scene: the starting view
  eng::Vec3 zoomInCoord, zoomOutCoord;  // set in the scene
  bool fitToWindow = false;
  ZoomedOutFit fit;

  void Update() override;

  void ZoomOut();
  void ZoomIn();
  void AdjustZoom();

 private:
  void HoldStill();
  // The zoomed-out half-height for the window as it is now; moves `zoomOutCoord` too.
  float ZoomedOutHalfHeight();
};

}  // namespace sl
