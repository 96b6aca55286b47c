#pragma once
#include <optional>
#include <random>
#include <string>

#include "platform/core/math.h"

namespace eng {
class World;
}

namespace sl {

// The computer player of a sim. It plays through the screen like a player: it
// presses on one frame and lifts on the next.
class SimBot {
 public:
  enum class Kind { Idle, Greedy, Random, Newcomer, Planner };
  // With `powers`, the greedy bot sends the dragon and throws the fireball at the
  // densest enemy group when it can pay; the random bot presses every power too; the
  // planner uses them as the greedy bot does. The newcomer never uses a power.
  SimBot(Kind kind, uint64_t seed, bool powers = false) : kind_(kind), random_(seed), powers_(powers) {}

  // Sets this frame's input; call before each frame.
  void Act(eng::World& world);
  // A tap on the named control, if there is one.
  bool Tap(eng::World& world, const std::string& name);

 private:
  void Greedy(eng::World& world);
  // A power pressed this frame (or the ball held for a better aim): true.
  bool GreedyPowers(eng::World& world);
  void Random(eng::World& world);
  // A player new to the game: a fighter every few seconds of the kinds a beginner
  // taps, the attack once five stand, no powers.
  void Newcomer(eng::World& world);
  // A player with a plan: holds before the tower until six stand, then the organised
  // attack; raises the dearest fighter it can pay for.
  void Planner(eng::World& world);
  // Taps the unit button; the column comes next frame.
  bool PickUnit(eng::World& world, const char* button);
  int Fighters(eng::World& world) const;
  bool TapColumn(eng::World& world, float spread);
  void Press(eng::World& world, eng::Vec2 pixels);
  std::optional<eng::Vec2> ColumnPoint(eng::World& world, float spread);

  Kind kind_;
  std::mt19937_64 random_;
  bool powers_ = false;
  bool lifting_ = false;
  int aimingFrames_ = 0;
  std::string pendingKind_;  // a unit button tapped; the column comes next
  long frames_ = 0;          // frames this bot has acted on
  long lastDeployFrame_ = -1;
  int nextKind_ = 0;         // the newcomer's place in its round of kinds
  bool ordered_ = false;     // the attack (newcomer) or the hold (planner) was given
  bool marched_ = false;     // the planner's organised attack was given
};

}  // namespace sl
