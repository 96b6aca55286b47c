#pragma once
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Sprite;
}

namespace sl {

// A fighter's drawn size at depth factor 1. Formation controllers keep it in their
// xScale (stored negative, the enemy's facing) and yScale fields.
inline constexpr float kUnitScaleX = 0.3f;
inline constexpr float kUnitScaleY = 0.24f;

// Draw layers keep nearer fighters (lower on the field) in front of farther ones;
// the scenery and the arrows are layered by the same rule.
int DepthLayer(float y);

// Keeps nearer fighters (lower on the field) drawn over farther ones, and gives a
// new fighter its first drawn size, f = y / -5.8, facing its side's way (`facing`
// +1 towards +x, -1 towards -x); from then on the fighting behaviours turn it.
class DepthScale : public eng::Behaviour {
 public:
  float facing = 1;

  void Start() override;
  void Update() override;

 private:
  void Layer();
  std::vector<eng::Sprite*> sprites_;  // the rig's own parts, which live as long as the unit
  int layer_ = -1;
};

}  // namespace sl
