/*
 * Plays battles with a bot in the player's place and checks the outcome, the line printed for it
 * and the command's arguments. SimulateBattle takes the options, a level and a seed and returns
 * the counts, which SimLine turns into text; RunSim parses arguments and does both for a number of
 * runs. The tests use fixed seeds, so they rely on a battle playing out the same way each time.
 */
#include "app/sim.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/prefs_store.h"
#include "platform/core/world.h"

namespace {

TEST(Sim, SameSeedSameLineAndADifferentSeedPlaysDifferently) {
  sl::SimOptions o;
  o.bot = "random";
  o.limit = 25;
  std::string a = sl::SimLine(o, 2, 9, sl::SimulateBattle(o, 2, 9));
  std::string b = sl::SimLine(o, 2, 9, sl::SimulateBattle(o, 2, 9));
  // The whole line is compared, so nothing that varies between runs, such as elapsed real time,
  // may be put in it.
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"result\":\"timeout\""), std::string::npos) << a;
  o.bot = "greedy";
  sl::SimResult one = sl::SimulateBattle(o, 1, 1), two = sl::SimulateBattle(o, 1, 2);
  EXPECT_GT(one.playerDeployed, 3);
  EXPECT_NE(sl::SimLine(o, 1, 1, one), sl::SimLine(o, 1, 2, two));
}

TEST(Sim, IdlePlayerFieldsNothingAndTheLimitEndsTheBattle) {
  sl::SimOptions o;
  o.bot = "idle";
  o.limit = 20;
  // Level 2: the first battle's enemy would wait for the player.
  sl::SimResult r = sl::SimulateBattle(o, 2, 4);
  EXPECT_EQ(r.result, "timeout");
  EXPECT_EQ(r.playerDeployed, 0);
  EXPECT_GT(r.enemyDeployed, 0);
  EXPECT_GE(r.battleTime, 20.0f);
  // The limit is in battle seconds: 20 s at 60 frames a second is 1200 frames, and the bound of
  // 1260 allows less than one second more.
  EXPECT_LT(r.frames, 21 * 60);
}

TEST(Sim, BotsUseThePowersOnlyWhenAllowed) {
  sl::SimOptions o;
  o.limit = 60;
  for (const char* bot : {"greedy", "random"}) {
    o.bot = bot;
    o.powers = true;
    sl::SimResult with = sl::SimulateBattle(o, 4, 3);
    EXPECT_GT(with.powersUsed, 0) << bot;
    // Level and seed stay the same, so the switch is the one thing that differs between the two
    // battles.
    o.powers = false;
    sl::SimResult without = sl::SimulateBattle(o, 4, 3);
    EXPECT_EQ(without.powersUsed, 0) << bot;
    EXPECT_NE(sl::SimLine(o, 4, 3, without).find("\"powers\":\"off\""), std::string::npos);
  }
}

// A newcomer who raises a fighter every 4 s and attacks once five stand wins the first
// battle nearly always, without a power; the planner uses them.
TEST(Sim, ANewcomerWinsTheFirstBattle) {
  sl::SimOptions o;
  o.bot = "newcomer";
  int wins = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    sl::SimResult r = sl::SimulateBattle(o, 1, seed);
    wins += r.result == "win";
    EXPECT_EQ(r.powersUsed, 0);
    // The first fighter may come at once, hence the + 1: a battle of 10 s allows int(2.5) + 1 = 3,
    // raised at 0, 4 and 8 s.
    EXPECT_LE(r.playerDeployed, int(r.battleTime / 4) + 1) << "more than a fighter every 4 s";
  }
  // Four losses in twenty are allowed, so small changes in balance do not fail the test.
  EXPECT_GE(wins, 16);
  o.bot = "planner";
  o.limit = 120;
  EXPECT_GT(sl::SimulateBattle(o, 4, 3).powersUsed, 0);
}

TEST(Sim, ArgumentsAndOutput) {
  // Level 13 is the highest accepted. Difficulty is given by name, not as a factor, and an option
  // without its value or an unknown option is refused.
  struct Case {
    std::vector<std::string> args;
    bool ok;
  } cases[] = {
      {{"--bot", "greedy", "--level", "13", "--difficulty", "insane", "--mode", "insane", "--seed", "3", "--runs", "2"},
       true},
      {{"--level", "all"}, true},
      {{"--level", "14"}, false},
      {{"--bot", "clever"}, false},
      {{"--difficulty", "1.8"}, false},
      {{"--runs", "0"}, false},
      {{"--seed"}, false},
      {{"--speed", "2"}, false},
      {{"--powers", "off"}, true},
      {{"--powers", "yes"}, false},
      {{"--bot", "newcomer", "--upgrades", "max"}, true},
      {{"--bot", "planner", "--upgrades", "none"}, true},
      {{"--upgrades", "all"}, false},
  };
  for (const Case& c : cases) {
    sl::SimOptions o;
    std::string error;
    EXPECT_EQ(sl::ParseSimArguments(c.args, o, error), c.ok) << c.args[0] << " " << error;
  }
  std::ostringstream out, err;
  // A battle that times out is still a successful run and returns 0; bad arguments return 2.
  // Results go to out, one line per run, and remarks go to err.
  EXPECT_EQ(sl::RunSim({"--bot", "idle", "--limit", "5", "--runs", "2", "--mode", "insane"}, out, err), 0);
  std::string lines = out.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
  EXPECT_NE(lines.find("\"mode\":\"insane\""), std::string::npos);
  EXPECT_NE(err.str().find("times out after 5 s"), std::string::npos);
  EXPECT_EQ(sl::RunSim({"--level", "0"}, out, err), 2);
  // Upgrades are named in the line only when asked for, and reach the battle's store.
  EXPECT_EQ(lines.find("upgrades"), std::string::npos);
  std::ostringstream upgraded;
  EXPECT_EQ(sl::RunSim({"--bot", "idle", "--limit", "5", "--upgrades", "max"}, upgraded, err), 0);
  EXPECT_NE(upgraded.str().find("\"upgrades\":\"max\""), std::string::npos);
  sl::SimOptions top;
  top.bot = "idle";
  top.limit = 2;
  top.maxUpgrades = true;
  // The callback gets the battle's world, so the level is read from the store the battle uses.
  // Starting at -1 makes the test fail if the callback is not run.
  int sword = -1;
  sl::SimulateBattle(top, 2, 1, [&](eng::World& w) { sword = w.service<sl::PrefsStore>()->GetInt("swordmanLevel"); });
  EXPECT_EQ(sword, 4);
}

}  // namespace
