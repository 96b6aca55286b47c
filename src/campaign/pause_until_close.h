#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The difficulty panel: writes the chosen difficulty and keeps its choice lit.
class PauseUntilClose : public eng::Behaviour {
 public:
  bool inGame = false;  // set in the scene: the panel stands in a battle
  float currentDiff = 0;
  eng::ObjectHandle canvses;         // set in the scene: the menu around the panel
  eng::ObjectHandle difficultyCanv;  // set in the scene
  eng::ObjectHandle normal, hard, insane;  // set in the scene: highlights of the three choices

  void Update() override;

  void NormalDifficulty();
  void HardDifficulty();
  void InsaneDifficulty();
  void HideCanvasesAndShowCanvas();
  void CloseCanvas();
  void StopTimeUntilClose();
  void WitchDifficultySelected();

 private:
  void Light(eng::ObjectHandle on, eng::ObjectHandle off1, eng::ObjectHandle off2);
};

}  // namespace sl
