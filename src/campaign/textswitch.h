#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The upgrade window's screen controller: the way back to the map, its panels,
// and the upgrade-point and coin balances. `texts` by index: 0 the point price,
// 1 the point balance, 2 the coin balance, 3 the coin price ("Max" when full).
class Textswitch : public eng::Behaviour {
 public:
  eng::ObjectHandle credits;  // set in the scene
  eng::ObjectHandle soon;     // set in the scene
  eng::ObjectHandle options;  // set in the scene
  std::vector<eng::ObjectHandle> texts;  // set in the scene
  eng::ObjectHandle transistor;
  eng::ObjectHandle animator2;

  void Start() override;
  void Update() override;

  void DisplayMax();
  void LoadMenu();
  void QuitGame();
  void OpenCanvas();
  void CloseCanvas();
  void OpenCredits();
  void CloseCredits();
  void SetSoonActive();
  void SetSoonInActive();
};

}  // namespace sl
