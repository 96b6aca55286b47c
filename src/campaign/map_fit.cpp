/*
 * Picks the larger of the half-heights that the map's height and width need.
 */
#include "campaign/map_fit.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace sl {

void MapFit::Update() {
  auto* cam = object().get<eng::Camera>();
  if (!cam) return;
  float aspect = world().viewport().aspect();
  // At aspect 1.6 the width wins: 9.6 / 1.6 = 6 against 5.4.
  cam->half_height = std::max(mapHeight * 0.5f, aspect > 0 ? mapWidth * 0.5f / aspect : mapHeight * 0.5f);
}

}  // namespace sl
