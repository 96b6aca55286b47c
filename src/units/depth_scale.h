#pragma once
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Sprite;
}

namespace sl {

// Sizes a fighter by its height on the field (f = y / -5.8: lower is nearer and
// larger) and keeps nearer fighters drawn over farther ones. `facing` is +1 for
// a fighter looking towards +x, -1 towards -x.
class DepthScale : public eng::Behaviour {
 public:
  float facing = 1;
  float size = 1;  // drawn height in world units at depth factor 1

  static float DepthFactor(float y) { return y / -5.8f; }

  void Start() override;
  void Update() override;
  void Apply();

 private:
  std::vector<eng::Sprite*> sprites_;  // the rig's own parts, which live as long as the unit
  int layer_ = -1;
};

}  // namespace sl
