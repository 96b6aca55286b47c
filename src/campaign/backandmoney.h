#pragma once
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The main button of a menu screen that leads back to the map.
class Backandmoney : public eng::Behaviour {
 public:
  std::string button;  // set in the scene
  eng::ObjectHandle transistor;
  eng::ObjectHandle animator2;

  void Start() override;
  void LoadMap();
  void OpenCanvas(eng::ObjectHandle canvas);
  void PlayButtonSound();
};

}  // namespace sl
