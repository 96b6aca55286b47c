/*
 * Grows the enemy's fractional star total and publishes a rounded count for spending decisions.
 * Each Update refreshes the schedule bonus and a usable time scale before AddStar, which
 * multiplies by one and divides by the other. The battle clock behind the bonus runs in its own
 * sequence, begun by Start.
 */
#include "battle/enemy_resource_systeme.h"

#include "base/prefs_keys.h"
#include "battle/battle_report.h"
#include "battle/star_rounding.h"
#include "platform/core/world.h"

namespace sl {

void EnemyResourceSysteme::SpendStars(float cost) {
  star -= cost;
  if (auto* report = BattleReport::Of(world())) report->CountStarsSpent(false, cost);
}

float IncomeScheduleBonus(float t) {
  struct Band {
    float upTo, bonus;
  };
  // 252 to 288 s has no band of its own and takes the late-battle value.
  static constexpr Band kBands[] = {{36, 2.5f},  {72, 1.5f},  {108, 1.0f}, {144, 0.75f}, {180, 2.5f},
                                    {216, 2.0f}, {252, 1.5f}, {288, 0.6f}, {324, 2.0f},  {360, 0.5f}};
  // The first band that reaches t wins, so the table must stay in ascending order: 36 gives 2.5,
  // 36.5 gives 1.5, and anything past 360 gives 0.6.
  for (const Band& b : kBands)
    if (t <= b.upTo) return b.bonus;
  return 0.6f;
}

void EnemyResourceSysteme::Start() {
  EnemyResourceSpeed();
  StartSequence(Timer());
}

void EnemyResourceSysteme::Update() {
  SwitcDifficulty();
  QuelBug();
  AddStar();
  stars = RoundStars(star);
}

void EnemyResourceSysteme::EnemyResourceSpeed() {
  const auto* prefs = world().service<PrefsStore>();
  enemyResourceSpeed = prefs ? EnemyDifficulty(*prefs) : 0.6f;
}

void EnemyResourceSysteme::SwitcDifficulty() { difficulty = difficultyBase + IncomeScheduleBonus(timer); }

bool EnemyResourceSysteme::StillWaiting() {
  if (!waitForPlayer) return false;
  const auto* report = BattleReport::Of(world());
  // Clearing the flag is final: once the wait has ended, later calls return at the first line.
  if (timer > kWaitSeconds || (report && report->deployed(true) >= kWaitFighters)) waitForPlayer = false;
  return waitForPlayer;
}

// The limit is tested before adding, so the last step may carry the total slightly above 6.
void EnemyResourceSysteme::AddStar() {
  if (StillWaiting()) return;
  // Game frame time over the time scale is real time: the same income at any speed-up,
  // none while paused.
  if (star <= 6.0f) star += resourceSpeed * enemyResourceSpeed * world().time().delta_time * difficulty / timeScale;
}

void EnemyResourceSysteme::AddTime() { StartSequence(Timer()); }

void EnemyResourceSysteme::QuelBug() {
  float scale = world().time_scale();
  // A paused scale of 0 is replaced by 1 to avoid dividing by zero in AddStar.
  timeScale = scale > 0 ? scale : 1.0f;
}

eng::Sequence EnemyResourceSysteme::Timer() {
  for (;;) {
    timer += 1;
    co_await eng::WaitForSecondsRealtime(1);
  }
}

}  // namespace sl
