#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace sl {

// Scrolls its sprite's image sideways at `backgroundScrollSpeed` image widths a second.
class BackgroundScroller : public eng::Behaviour {
 public:
  float backgroundScrollSpeed = 0;  // set in the scene
  eng::Sprite* myMaterial = nullptr;  // on this object, taken at start
  eng::Vec2 offset;  // the scroll velocity, (backgroundScrollSpeed, 0)

  void Start() override;
  void Update() override;
};

}  // namespace sl
