#include "scenes/fit_to_view.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"

namespace sl {

void FitToView::Update() {
  const auto* camera = object().get_in_parent<eng::Camera>();
  auto* sprite = object().get<eng::Sprite>();
  if (!camera || !sprite) return;
  // A hair larger than the view: no background shows at the edges.
  float h = camera->half_height * 2.02f;
  sprite->size = {camera->half_width(world().viewport()) * 2.02f, h};
}

}  // namespace sl
