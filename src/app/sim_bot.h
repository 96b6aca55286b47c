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
  enum class Kind { Idle, Greedy, Random };
  // With `powers`, the greedy bot sends the dragon and throws the fireball at the
  // densest enemy group when it can pay; the random bot presses every power too.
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
  bool TapColumn(eng::World& world, float spread);
  void Press(eng::World& world, eng::Vec2 pixels);
  std::optional<eng::Vec2> ColumnPoint(eng::World& world, float spread);

  Kind kind_;
  std::mt19937_64 random_;
  bool powers_ = false;
  bool lifting_ = false;
  int aimingFrames_ = 0;
  std::string pendingKind_;  // a unit button tapped; the column comes next
};

}  // namespace sl
