/*
 * Sizes a unit by its depth once, at start, and afterwards only keeps its draw layer in step with
 * its height.
 */
#include "units/depth_scale.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "units/unit_steps.h"

namespace sl {

// One layer per hundredth of height: y = -4 gives 1400, y = -5.8 gives 1580.
int DepthLayer(float y) { return 1000 + int(std::lround(-y * 100.0f)); }

void DepthScale::Start() {
  sprites_.clear();
  object().get_all_in_children(sprites_, true);
  float f = DepthFactor(transform().position().y);
  transform().local_scale = {kUnitScaleX * f * (facing < 0 ? -1.0f : 1.0f), kUnitScaleY * f, 0};
  Layer();
}

void DepthScale::Update() { Layer(); }

void DepthScale::Layer() {
  int layer = DepthLayer(transform().position().y);
  if (layer == layer_) return;
  layer_ = layer;
  for (eng::Sprite* s : sprites_) s->layer = layer;
}

}  // namespace sl
