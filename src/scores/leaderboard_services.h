#pragma once
#include "platform/core/component.h"

namespace sl {

// The run's one link to the game-services client's leaderboards; its object
// survives scene loads, and later copies remove themselves.
class LeaderboardServices : public eng::Behaviour {
 public:
  // The live one, or none once its object has gone.
  static inline LeaderboardServices* instance = nullptr;

  ~LeaderboardServices() override;
  void Awake() override;
  void TestSingelton();
  // The normal mode's board, and the insane mode's: fire-and-forget.
  void SubmitScoreToLeaderboard(int score);
  void SubmitScoreToLeaderBoard2(int score);
};

}  // namespace sl
