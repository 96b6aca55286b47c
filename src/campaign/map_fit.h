#pragma once
#include "platform/core/component.h"

namespace sl {

// Keeps the whole campaign map in view on the map's camera, at any aspect.
class MapFit : public eng::Behaviour {
 public:
  float mapWidth = 19.2f;  // world units
  float mapHeight = 10.8f;

  void Awake() override { Update(); }
  void Update() override;
};

}  // namespace sl
