#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/sim.h"
#include "battle/battle_report.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace {

int Field(const std::string& json, const std::string& name) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(json, m, std::regex("\"" + name + "\":(-?[0-9]+)"))) << name;
  return m.empty() ? -1 : std::stoi(m[1]);
}

// The report part of a sim line, read back into the numbers the panels print.
sl::BattleSummary FromLine(const std::string& line) {
  std::string report = line.substr(line.find("\"report\":"));
  sl::BattleSummary s;
  s.deployed = {Field(report, "player_deployed"), Field(report, "enemy_deployed")};
  s.lost = {Field(report, "player_lost"), Field(report, "enemy_lost")};
  s.starsSpent = {Field(report, "player_stars_spent"), Field(report, "enemy_stars_spent")};
  s.towerDamage = {Field(report, "player_tower_damage"), Field(report, "enemy_tower_damage")};
  s.longestLivedSeconds = Field(report, "longest_lived_s");
  s.battleSeconds = Field(report, "battle_s");
  std::smatch m;
  std::regex_search(report, m, std::regex("\"longest_lived\":\"([a-z-]*)\""));
  const char* kinds[] = {"swordsmen", "bowmen", "shield-men"};
  for (int k = 0; k < 3; ++k)
    if (m[1] == kinds[k]) s.longestLivedKind = k;
  return s;
}

// Plays on to the end panel and returns what its report says in the first frame that
// shows it: a panel drawn with an empty report would show nothing until a later frame.
std::string PanelReport(eng::World& w, const char* window) {
  for (int i = 0; i < 60 * 6; ++i) {
    if (eng::GameObject* label = w.find_by_name(std::string(window) + " report"); label && label->active_in_hierarchy())
      return label->get<eng::Label>()->text;
    w.frame(eng::Time::kFixedStep);
  }
  return "no panel";
}

}  // namespace

// A seeded battle's end panel prints the same report as the sim's line for it, won or lost.
TEST(BattleReportTest, EndPanelMatchesTheSimLine) {
  struct Case {
    const char* bot;
    int level;
    const char* result;
    const char* window;
  } cases[] = {{"greedy", 1, "win", "win window"}, {"idle", 1, "loss", "loss window"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bot);
    sl::SimOptions o;
    o.bot = c.bot;
    std::string panel;
    sl::SimResult r = sl::SimulateBattle(o, c.level, 3, [&](eng::World& w) { panel = PanelReport(w, c.window); });
    ASSERT_EQ(r.result, c.result);
    sl::BattleSummary line = FromLine(sl::SimLine(o, c.level, 3, r));
    EXPECT_EQ(panel, line.Text());
    // The report is the game's own count, and it is not empty.
    EXPECT_GT(line.deployed[1], 0);
    EXPECT_EQ(line.battleSeconds, int(r.battleTime));
    if (c.result == std::string("win")) {
      EXPECT_GT(line.deployed[0], 0);
      EXPECT_GT(line.towerDamage[1], 0);
      EXPECT_GE(line.longestLivedKind, 0);
    } else {
      EXPECT_EQ(line.deployed[0], 0);
      EXPECT_EQ(line.longestLivedKind, -1);
      EXPECT_GT(line.towerDamage[0], 0);
    }
  }
}
