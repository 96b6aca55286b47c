#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The best-times window: each mode's best time per level and their sum, shown
// every frame and submitted to the mode's leaderboard once its last level has a record.
class BetsScores : public eng::Behaviour {
 public:
  static constexpr int kLevels = 13;

  float norm = 0;   // normal-mode total, seconds
  float insan = 0;  // insane-mode total, seconds
  eng::ObjectHandle nor, ins;  // the total labels, set in the scene
  eng::ObjectHandle canvas;      // the menu panel hidden while the window is open
  eng::ObjectHandle bestScores;  // the window
  std::vector<eng::ObjectHandle> txtsNormal, txtsInsane;  // one label per level, set in the scene
  std::array<float, kLevels> normal{}, insane{};          // best times of levels 1 to 13

  void Start() override;
  void Update() override;
  void OpenWindow();
  void CloseWindow();
  void Total();
  void SubmitHighestScore();
  void TotalsTextNormal();
  void TotalsTextInsane();
  void ParseNormalTxt();
  void ParseInsaneTxt();
};

// A total as a leaderboard score: the nearest whole second (a half to the even
// one), or nothing when it is not finite, below 1 or does not fit in 32 bits.
std::optional<int> ScoreOf(float seconds);

}  // namespace sl
