#pragma once
#include "platform/core/component.h"

namespace sl {

// Keeps a sprite under the camera exactly as large as the camera's view, so the
// sky fills the screen at every zoom and aspect and is never drawn larger.
class FitToView : public eng::Behaviour {
 public:
  void Start() override { Update(); }
  void Update() override;
};

}  // namespace sl
