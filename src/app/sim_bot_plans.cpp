// The two bots that play as people do: a newcomer and a player with a plan.
#include <array>

#include "app/sim_bot.h"
#include "battle/defender_spawner.h"
#include "battle/fight_optimisation.h"
#include "battle/stars_display.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace sl {

namespace {

struct BeginnerPick {
  const char* button;
  int cost;
};
// What a beginner taps: mostly the first, cheapest button, now and then the others.
constexpr std::array<BeginnerPick, 4> kBeginnerRound = {
    {{"swordsman", 2}, {"bowman", 4}, {"swordsman", 2}, {"shieldman", 6}}};
constexpr float kNewcomerPauseSeconds = 4;
constexpr int kNewcomerAttackAt = 5;
constexpr int kPlannerMarchAt = 6;

}  // namespace

// Without a counter this is 0, so neither the attack nor the march is triggered.
int SimBot::Fighters(eng::World& world) const {
  const auto* counter = world.find_first<FightOptimisation>();
  return counter ? counter->GetNumberOfFighters() : 0;
}

// A failed tap changes nothing, so the caller can try the same pick on its next turn.
bool SimBot::PickUnit(eng::World& world, const char* button) {
  if (!Tap(world, button)) return false;
  pendingKind_ = button;
  lastDeployFrame_ = frames_;
  return true;
}

void SimBot::Newcomer(eng::World& world) {
  if (!pendingKind_.empty()) {
    pendingKind_.clear();
    TapColumn(world, 0.1f);
    return;
  }
  const int fighters = Fighters(world);
  if (!ordered_ && fighters >= kNewcomerAttackAt) {
    // Keeps the tap's result: while the button is missing and five still stand, the order is tried
    // again each turn and no fighter is raised.
    ordered_ = Tap(world, "attack");
    return;
  }
  const auto* stars = world.find_first<StarsDisplay>();
  const auto* spawner = world.find_first<DefenderSpawner>();
  if (!stars || !spawner || fighters >= spawner->maxFighter) return;
  // Seconds become acting frames: a step of 0.02 s would give about 200.
  const long pause = long(kNewcomerPauseSeconds / eng::Time::kFixedStep);
  // The starting -1 lets the first fighter go without a pause.
  if (lastDeployFrame_ >= 0 && frames_ - lastDeployFrame_ < pause) return;
  // A beginner waits for the stars of the button they mean to tap.
  const BeginnerPick& pick = kBeginnerRound[size_t(nextKind_) % kBeginnerRound.size()];
  // With 4 stars and shieldman next, it waits for 6 rather than take a cheaper kind.
  if (stars->GetStar() < pick.cost) return;
  // The round moves on only after a tap that landed on a button, so no kind is skipped.
  if (PickUnit(world, pick.button)) ++nextKind_;
}

void SimBot::Planner(eng::World& world) {
  if (!pendingKind_.empty()) {
    pendingKind_.clear();
    TapColumn(world, 0.1f);
    return;
  }
  // Nothing is raised until the hold has been tapped.
  if (!ordered_) {
    ordered_ = Tap(world, "defend");
    return;
  }
  const int fighters = Fighters(world);
  // Given once; afterwards the bot keeps using powers and raising fighters up to the cap.
  if (!marched_ && fighters >= kPlannerMarchAt) {
    marched_ = Tap(world, "organised attack");
    return;
  }
  if (powers_ && GreedyPowers(world)) return;
  const auto* stars = world.find_first<StarsDisplay>();
  const auto* spawner = world.find_first<DefenderSpawner>();
  if (!stars || !spawner || fighters >= spawner->maxFighter) return;
  for (const auto& [button, cost] : {std::pair{"shieldman", 6}, std::pair{"bowman", 4}, std::pair{"swordsman", 2}})
    if (stars->GetStar() >= cost) {
      // Ends the turn even when the tap fails, without falling back to a cheaper kind.
      PickUnit(world, button);
      return;
    }
}

}  // namespace sl
