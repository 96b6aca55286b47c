#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace sl {

// `siegeline sim`: whole battles headless at full speed, a computer player on the
// left, one JSON line per battle. Sims keep their store in memory only.
struct SimOptions {
  std::string bot = "greedy";  // idle, greedy, random, newcomer or planner
  int level = 1;               // 0: every level in turn
  std::string difficulty = "normal";
  std::string mode = "normal";
  uint64_t seed = 1;
  int runs = 1;
  double limit = 600;  // battle seconds before a timeout
  bool powers = true;  // the bots use the special powers
  bool maxUpgrades = false;  // every unit kind, the hero and the dragon at their top level
};

struct SimResult {
  std::string result;  // win, loss or timeout
  float battleTime = 0;
  long frames = 0;
  int playerDeployed = 0, playerLost = 0;
  int enemyDeployed = 0, enemyLost = 0;
  int powersUsed = 0;  // dragons, thrown fireballs and spent charges
  std::string report = "null";  // the battle's own report as JSON, as the end panels show it
  double setupSeconds = 0;  // opening the session and building the scene
  double wallSeconds = 0;   // the frames run, the epilogue's too
  long framesRun = 0;       // every frame in wallSeconds
};

// False with `error` set on a wrong argument.
bool ParseSimArguments(const std::vector<std::string>& args, SimOptions& options, std::string& error);
// One battle of `level` with `seed`; `afterOutcome`, when given, sees the world once the
// battle is decided, before the world goes.
SimResult SimulateBattle(const SimOptions& options, int level, uint64_t seed,
                         const std::function<void(eng::World&)>& afterOutcome = {});
// The battle's line: everything but the wall time, so the same seed gives the same line.
std::string SimLine(const SimOptions& options, int level, uint64_t seed, const SimResult& result);
// Runs the battles; lines on `out`, the limit, wall times and a summary on `err`.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sl
