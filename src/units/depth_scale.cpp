#include "units/depth_scale.h"

#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "scenes/unit_rig.h"

namespace sl {

void DepthScale::Start() {
  sprites_.clear();
  object().get_all_in_children(sprites_, true);
  Apply();
}

void DepthScale::Update() { Apply(); }

void DepthScale::Apply() {
  eng::Transform& t = transform();
  float y = t.position().y;
  float f = DepthFactor(y) * size;
  t.local_scale = {facing < 0 ? -f : f, f, 1};
  int layer = DepthLayer(y);
  if (layer == layer_) return;
  layer_ = layer;
  for (eng::Sprite* s : sprites_) s->layer = layer;
}

}  // namespace sl
