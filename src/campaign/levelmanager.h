#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// On every level button of the map: is its level playable? It also carries the
// operations of the map's settings panel.
class Levelmanager : public eng::Behaviour {
 public:
  eng::ObjectHandle credits;       // set in the scene
  eng::ObjectHandle slider;        // set in the scene: the volume slider
  eng::ObjectHandle settingsMenu;  // set in the scene
  bool unlocked = false;
  eng::ObjectHandle Mute;       // set in the scene: the muted icon
  eng::ObjectHandle redFilter;  // set in the scene: the cover over a locked level

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateLevelStatue();
  void UnlockLevel1();
  void PressSelection(std::string_view levelName);
  void UpdateLevelImage();
  void ShowSettingsMenu();
  void HideSettingsMenu();
  void Muted();
  void Unmute();
  void UpdateMuteImage();
  void UsureMenu(eng::ObjectHandle sureMenu);
  void HidesureMenu(eng::ObjectHandle sureMenu);
  void LooseProgress(eng::ObjectHandle sureMenu);
  void OpenCredits();
  void CloseCredits();
  void SetBool(bool value) { unlocked = value; }
};

// The level of a map button: its name as a decimal number; -1 when it is none.
int LevelOfName(std::string_view name);

}  // namespace sl
