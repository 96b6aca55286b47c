#pragma once
#include "platform/core/component.h"

namespace sl {

// The enemy's battle resource and the battle clock (whole seconds of real time).
class EnemyResourceSysteme : public eng::Behaviour {
 public:
  float enemyResourceSpeed = 0.6f;
  float difficultyBase{};  // set in the scene
  float timer = 0;
  float difficulty = 0;
  float timeScale = 1;
  int stars = 0;
  float star = 0;
  float resourceSpeed{};  // set in the scene
  // Set in the scene for a newcomer's first battle (level 1 until it is won in this
  // mode): no income until the player has raised kWaitFighters or kWaitSeconds passed.
  bool waitForPlayer = false;
  static constexpr int kWaitFighters = 2;
  static constexpr float kWaitSeconds = 20;

  void Start() override;
  void Update() override;

  void SpendStars(float cost);
  int GetStar() const { return stars; }
  float GetTimer() const { return timer; }
  void EnemyResourceSpeed();
  void SwitcDifficulty();
  void AddStar();
  void AddTime();
  void QuelBug();
  // The clock: one more second at once, then one per real second.
  eng::Sequence Timer();

 private:
  bool StillWaiting();
};

// The income bonus over the battle time t (bands open below, closed above).
float IncomeScheduleBonus(float t);

}  // namespace sl
