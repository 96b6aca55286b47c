#pragma once
#include <array>
#include <string>

#include "platform/core/component.h"

namespace sl {

// What a battle came to, as plain numbers: what the end panels show and the
// simulation prints. Index 0 is the player's side, 1 the enemy's; kinds are
// swordsmen, bowmen, shield-men.
struct BattleSummary {
  std::array<int, 2> deployed{}, lost{};
  std::array<int, 2> starsSpent{};
  std::array<int, 2> towerDamage{};  // dealt to the player's and to the enemy's tower
  int longestLivedKind = -1;         // the player's kind with the longest average life; -1: none fielded
  int longestLivedSeconds = 0;       // that kind's average life, whole seconds of game time
  int battleSeconds = 0;             // the battle time when a tower fell

  // The end panels' text, a few short lines.
  std::string Text() const;
  // A JSON object of the same numbers.
  std::string Json() const;
};

// The battle's report, kept on the match manager as the battle happens: fighters
// count themselves in and out (ReportedFighter), the stars' owners count their
// spending, the towers' bodies their damage. It closes when a tower falls, so the
// panels and the simulation read the battle as it was decided.
class BattleReport : public eng::Behaviour {
 public:
  static constexpr int kKinds = 3;

  void CountDeployed(bool player);
  void CountLost(bool player, int kind, double lifeSeconds);
  void CountStarsSpent(bool player, float stars);
  void CountTowerDamage(bool playerTower, float damage);
  // Stops counting; fighters still standing count their life up to now.
  void Close();
  bool closed() const { return closed_; }
  int deployed(bool player) const { return deployed_[player ? 0 : 1]; }

  BattleSummary Summary() const;

  // The scene's report, or none outside a battle.
  static BattleReport* Of(eng::World& world);

 private:
  // Everything the summary rounds, kept unrounded.
  std::array<int, 2> deployed_{}, lost_{};
  std::array<float, 2> starsSpent_{}, towerDamage_{};
  std::array<double, kKinds> lifeSum_{};
  std::array<int, kKinds> lives_{};
  int battleSeconds_ = 0;
  bool closed_ = false;

  void AddLife(int kind, double seconds);
};

// A hit on a tower's body took its health from `before` to `after`: the damage above 0
// counts, and the hit that brings it down closes the report.
void ReportTowerHit(eng::World& world, bool playerTower, float before, float after);

// On every fighter's root: counts the fighter in at its start and out when it dies.
class ReportedFighter : public eng::Behaviour {
 public:
  bool player = true;  // set in the template
  int kind = 0;        // set in the template: 0 swordsman, 1 bowman, 2 shield-man

  void Start() override;
  void Update() override;
  double Age() const;
  bool counted() const { return counted_ && !lost_; }

 private:
  double born_ = 0;
  bool counted_ = false, lost_ = false;
  // The fighter's animator keeps this equal to its "dead" flag once found:
  // components stay with their object for its life.
  bool watching_ = false, dead_ = false;
};

}  // namespace sl
