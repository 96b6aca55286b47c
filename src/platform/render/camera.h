#pragma once
#include "platform/core/component.h"
#include "platform/core/input_state.h"
#include "platform/core/math.h"
#include "platform/render/render_types.h"

namespace eng {

// Orthographic side-view camera: it looks at its object's position and shows
// `half_height` world units above and below it; the width follows the aspect.
class Camera : public Component {
 public:
  float half_height = 5;
  Color background = Color::rgb(0x8CC8F2);

  Vec2 centre() const;
  float pixels_per_unit(const Viewport& vp) const;
  // Pixels have y down with (0,0) at the top-left of the output.
  Vec2 world_to_screen(Vec2 world, const Viewport& vp) const;
  Vec2 screen_to_world(Vec2 pixels, const Viewport& vp) const;
  // Half the visible width in world units.
  float half_width(const Viewport& vp) const { return half_height * vp.aspect(); }

 protected:
  // The first camera teaches the world how to turn pointer pixels into world points.
  void on_attach() override;
};

// The camera tagged "MainCamera", else the first active one; none without a camera.
Camera* main_camera(World& world);

}  // namespace eng
