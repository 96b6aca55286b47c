#pragma once
#include <span>
#include <string>

#include "platform/core/component.h"

namespace sl {

// The win panel's jingle: it plays as the panel opens and ends the battle music.
class WinSound : public eng::Behaviour {
 public:
  std::string winSound;    // set in the scene
  std::string LooseSound;  // set in the scene

  void Start() override;
  void PlayWinSound();
  void PlayLooseSound();
};

// Switches the camera's battle track off for the rest of the scene.
void StopBattleMusic(eng::World& world);

}  // namespace sl
