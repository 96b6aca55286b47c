#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The main menu's controller: game mode, the way to the map, the panels of the
// menu, and the resets it offers.
class OpenAndClose : public eng::Behaviour {
 public:
  std::string button;  // set in the scene: the click
  eng::ObjectHandle normal, intense;  // set in the scene: progress pictures of the two campaigns
  std::vector<std::string> images;    // set in the scene: by unlocked levels - 1
  eng::ObjectHandle stick, canvas, backToMain, mode, options, rUSure, credits, soon;  // set in the scene
  eng::ObjectHandle transistor;
  eng::ObjectHandle quest, discover;  // set in the scene
  eng::ObjectHandle animator;   // the cloud cover, when there is one
  eng::ObjectHandle animator2;  // the simple cover

  void Start() override;

  void setGameMode(std::string_view gMode);
  void LoadMap(int mode);
  void EraseConquests();
  void LooseProgress();
  void Credits();
  void CloseCredits();
  void OpenOptions();
  void CloseOptions();
  void OpenAreUsure();
  void CloseAreYousure();
  void Soon();
  void ChooseMode();
  void HideCanvases();
  void ShoWCanvases();
  void Mode();
  void MainMenu();
  void Main();
  void IntenseCanvas();
  void Quit();
  void PlayButtonSound();

 private:
  const std::string& Picture(int unlockedMinusOne) const;
};

}  // namespace sl
