#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sl {

// The campaign map's controller, on the flag: counts the unlocked levels, plants
// the flag at the chosen one, starts it, and leads to the other screens.
class Flagposition : public eng::Behaviour {
 public:
  bool custom = false;
  int level = 0;
  std::string button;  // set in the scene
  int maxEnergy = 24;
  eng::ObjectHandle transistor;
  eng::ObjectHandle animator;   // the object whose controller is the cloud cover's
  eng::ObjectHandle animator2;  // the object whose controller is the simple cover's
  int currentLevel = 0;
  std::vector<eng::ObjectHandle> buttons;
  std::vector<eng::ObjectHandle> anchors;  // set in the scene: entry k - 1 is level k's
  float X1 = 0.14f;
  float Y1 = 0.196f;

  void Start() override;
  void Update() override;

  void PlayNextLevel();
  void SetCurrentLevel(int lev);
  int GetCurrentLevel() const { return currentLevel; }
  void LoadShop();
  void LoadUpgradeWindow();
  void MainMEnu();
  void QuitGame();
  void LooseProg();
  void LooseAllProgress();
  void PlayButtonSound();

  void SetMaxEnergy();
  void UpdateFlagPos();

 private:
  void CollectButtons();
};

}  // namespace sl
