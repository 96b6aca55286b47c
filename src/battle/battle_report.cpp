/*
 * Tallies a battle per side, index 0 for the player and 1 for the enemy, and turns the tallies
 * into a summary as text or JSON. Each fighter reports its own arrival in Start and its death from
 * Update, while tower damage comes through ReportTowerHit. The hit that brings a tower to 0 closes
 * the report, and the counters ignore later calls, so the summary stops at that moment.
 */
#include "battle/battle_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "battle/enemy_resource_systeme.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

namespace {

// Indexed by a fighter's kind, so the order here must match the kind numbers given to the
// fighters.
constexpr const char* kKindNames[BattleReport::kKinds] = {"swordsmen", "bowmen", "shield-men"};

int Whole(float v) { return int(std::lround(v)); }

}  // namespace

std::string BattleSummary::Text() const {
  char buf[320];
  std::string longest = longestLivedKind < 0 ? std::string("none fielded")
                                             : std::string(kKindNames[longestLivedKind]) + ", " +
                                                   std::to_string(longestLivedSeconds) + " s on average";
  std::snprintf(buf, sizeof buf,
                "Fighters: you %d (lost %d), enemy %d (lost %d)\n"
                "Stars spent: you %d, enemy %d\n"
                "Tower damage: yours %d, theirs %d\n"
                "Longest lived: %s",
                deployed[0], lost[0], deployed[1], lost[1], starsSpent[0], starsSpent[1], towerDamage[0], towerDamage[1],
                longest.c_str());
  return buf;
}

std::string BattleSummary::Json() const {
  char buf[320];
  // The names come from the fixed table above and need no JSON escaping. With no lives recorded
  // the name is an empty string, where Text says "none fielded".
  std::snprintf(buf, sizeof buf,
                "{\"player_deployed\":%d,\"player_lost\":%d,\"enemy_deployed\":%d,\"enemy_lost\":%d,"
                "\"player_stars_spent\":%d,\"enemy_stars_spent\":%d,\"player_tower_damage\":%d,"
                "\"enemy_tower_damage\":%d,\"longest_lived\":\"%s\",\"longest_lived_s\":%d,\"battle_s\":%d}",
                deployed[0], lost[0], deployed[1], lost[1], starsSpent[0], starsSpent[1], towerDamage[0], towerDamage[1],
                longestLivedKind < 0 ? "" : kKindNames[longestLivedKind], longestLivedSeconds, battleSeconds);
  return buf;
}

BattleReport* BattleReport::Of(eng::World& world) { return world.find_first<BattleReport>(); }

void BattleReport::CountDeployed(bool player) {
  if (!closed_) ++deployed_[player ? 0 : 1];
}

void BattleReport::CountLost(bool player, int kind, double lifeSeconds) {
  if (closed_) return;
  ++lost_[player ? 0 : 1];
  // Lifetimes are kept for the player's fighters alone; an enemy loss only raises the count.
  if (player) AddLife(kind, lifeSeconds);
}

void BattleReport::CountStarsSpent(bool player, float stars) {
  if (!closed_ && stars > 0) starsSpent_[player ? 0 : 1] += stars;
}

void BattleReport::CountTowerDamage(bool playerTower, float damage) {
  if (!closed_ && damage > 0) towerDamage_[playerTower ? 0 : 1] += damage;
}

void BattleReport::AddLife(int kind, double seconds) {
  // An unknown kind is left out of the averages, though CountLost has already counted the loss.
  if (kind < 0 || kind >= kKinds) return;
  lifeSum_[size_t(kind)] += seconds;
  ++lives_[size_t(kind)];
}

// Adds the ages of the player's fighters still standing, since otherwise only the dead would enter
// the averages. The early return keeps a second call from adding them twice. The clock is cut to
// whole seconds, so 59.9 becomes 59.
void BattleReport::Close() {
  if (closed_) return;
  std::vector<ReportedFighter*> standing;
  world().find_all(standing);
  for (const ReportedFighter* f : standing)
    if (f->player && f->counted()) AddLife(f->kind, f->Age());
  if (const auto* clock = world().find_first<EnemyResourceSysteme>()) battleSeconds_ = int(clock->timer);
  closed_ = true;
}

BattleSummary BattleReport::Summary() const {
  BattleSummary s;
  s.deployed = deployed_;
  s.lost = lost_;
  s.battleSeconds = battleSeconds_;
  for (size_t i = 0; i < 2; ++i) {
    s.starsSpent[i] = Whole(starsSpent_[i]);
    s.towerDamage[i] = Whole(towerDamage_[i]);
  }
  // Starting below 0 lets an average of 0 s still win. The comparison is strict, so on a tie the
  // lower kind stays. Lives of 30 s and 50 s average 40.
  double best = -1;
  for (int k = 0; k < kKinds; ++k) {
    if (lives_[size_t(k)] == 0) continue;
    double average = lifeSum_[size_t(k)] / lives_[size_t(k)];
    if (average > best) best = average, s.longestLivedKind = k;
  }
  if (s.longestLivedKind >= 0) s.longestLivedSeconds = int(std::lround(best));
  return s;
}

// Damage beyond the tower's remaining health is not counted: from 30 down to -20 adds 30, not 50.
// A tower already at 0 or below is skipped. The damage is counted before Close, which would make
// the report ignore it.
void ReportTowerHit(eng::World& world, bool playerTower, float before, float after) {
  auto* report = BattleReport::Of(world);
  if (!report || before <= 0) return;
  report->CountTowerDamage(playerTower, before - std::max(after, 0.0f));
  if (after <= 0) report->Close();
}

void ReportedFighter::Start() {
  born_ = world().time().time;
  if (auto* report = BattleReport::Of(world())) {
    report->CountDeployed(player);
    // Set only when a report exists; without it Update returns at once and no loss is reported.
    counted_ = true;
  }
}

double ReportedFighter::Age() const { return world().time().time - born_; }

void ReportedFighter::Update() {
  if (!counted_ || lost_) return;
  // The animator is given the address of dead_ once, so later frames test a plain bool. If there
  // is no animator yet, the next frame tries again. This object must stay at its address while the
  // animator holds that pointer.
  if (!watching_) {
    auto* animator = object().get<eng::Animator>();
    if (!animator) return;
    animator->mirror_flag(animator->flag_index("dead"), &dead_);
    watching_ = true;
  }
  if (!dead_) return;
  // Latched before reporting, so a fighter whose flag stays up is counted lost once.
  lost_ = true;
  if (auto* report = BattleReport::Of(world())) report->CountLost(player, kind, Age());
}

}  // namespace sl
