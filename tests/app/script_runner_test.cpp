/*
 * Parses script text into commands, then plays them on a small menu world to check input, lookups,
 * checks and error reports. ParseScript gives either the commands or one error with its line
 * number, and ScriptRunner turns commands into frames of the world. The fixture's run() joins the
 * two and leaves the exit code, the frame count and the text in err for the test to compare.
 * World, store, err and the pointer log live as long as one test, so a second run() carries on
 * from the state the first one left.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/world.h"
#include "platform/persistence/kv_store.h"
#include "platform/physics/physics.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_fixture.h"

namespace sl {
namespace {

using K = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommand) {
  ParsedScript s = ParseScript(
      "# a comment\n"
      "\n"
      "tap 960 540\n"
      "tap Play button\n"
      "tap \"12 34\"\n"
      "hold 10 20 1.5\n"
      "drag 1 2 3 4 0.5\r\n"
      "  key Escape\n"
      "wait 2\n"
      "frames 30\n"
      "expect scene 16\n"
      "expect pref \"game mode\" insane\n"
      "expect pref Coins \"\"\n"
      "expect text Score 12 coins\n"
      "expect log there is one\n"
      "screenshot out/map.png");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.commands.size(), 14u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, K::TapPoint);
  EXPECT_EQ(c[0].from, eng::Vec2(960, 540));
  EXPECT_EQ(c[0].line, 3);
  // Two bare words that are not numbers make one name with a space in it. Quotes force a name
  // where the words would otherwise read as a point, as with "12 34" below.
  EXPECT_EQ(c[1].kind, K::TapName);
  EXPECT_EQ(c[1].name, "Play button");
  EXPECT_EQ(c[2].kind, K::TapName);
  EXPECT_EQ(c[2].name, "12 34");
  EXPECT_EQ(c[3].kind, K::Hold);
  EXPECT_DOUBLE_EQ(c[3].seconds, 1.5);
  EXPECT_EQ(c[4].kind, K::Drag);
  EXPECT_EQ(c[4].to, eng::Vec2(3, 4));
  // The source text is the line as typed, less its carriage return, because failure messages quote
  // it.
  EXPECT_EQ(c[4].source, "drag 1 2 3 4 0.5");
  EXPECT_EQ(c[5].key, eng::Key::Escape);
  EXPECT_EQ(c[6].kind, K::Wait);
  EXPECT_EQ(c[7].number, 30);
  EXPECT_EQ(c[8].number, 16);
  EXPECT_EQ(c[9].name, "game mode");
  EXPECT_EQ(c[9].text, "insane");
  // An empty pair of quotes is a value in its own right. Leaving the value out is an error, as
  // "expect pref Coins" in the next test shows.
  EXPECT_EQ(c[10].text, "");
  // The first word is the label's name and the rest of the line is the text looked for, so the
  // text needs no quotes. A log check has no name and takes the whole rest.
  EXPECT_EQ(c[11].name, "Score");
  EXPECT_EQ(c[11].text, "12 coins");
  EXPECT_EQ(c[12].text, "there is one");
  EXPECT_EQ(c[13].text, "out/map.png");
  EXPECT_EQ(c[13].line, 16);
}

TEST(ScriptParse, AWrongLineIsFoundWithItsNumber) {
  // Numbers are checked for range as well as form: 1e300 is a valid double but too long a wait, a
  // hold cannot last -1 seconds, and frames takes whole numbers that fit. A day, 86400 seconds, is
  // the longest wait, so 86400.5 fails here while 86400 passes in the next test.
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"jump 1 2", "unknown command 'jump'"},
      {"tap", "tap needs"},
      {"hold 1 2", "hold needs"},
      {"hold 1 2 -1", "hold needs"},
      {"drag 1 2 3 4", "drag needs"},
      {"key hyper", "key needs"},
      {"wait soon", "wait needs"},
      {"frames 2.5", "frames needs"},
      {"expect scene one", "expect scene needs"},
      {"expect pref Coins", "expect pref needs"},
      {"expect text Score", "expect text needs"},
      {"expect log", "expect log needs"},
      {"expect colour red", "expect what?"},
      {"wait 1 2", "unexpected words"},
      {"tap \"Play", "not closed"},
      {"screenshot", "screenshot needs"},
      {"wait 1e300", "wait needs"},
      {"wait 86400.5", "wait needs"},
      {"hold 1 2 1e300", "hold needs"},
      {"drag 1 2 3 4 1e300", "drag needs"},
      {"frames 99999999999", "frames needs"},
  };
  for (const auto& c : cases) {
    // The error is on line 3, after good lines: nothing of the script is kept.
    ParsedScript s = ParseScript(std::string("wait 1\n# note\n") + c.line + "\nwait 1\n");
    EXPECT_FALSE(s.ok()) << c.line;
    EXPECT_TRUE(s.commands.empty()) << c.line;
    EXPECT_NE(s.error.find("line 3: "), std::string::npos) << s.error;
    EXPECT_NE(s.error.find(c.says), std::string::npos) << s.error;
  }
}

// The three mark bytes would otherwise become part of the first word and make "wait" an unknown
// command.
TEST(ScriptParse, AByteOrderMarkIsSkippedAndALongBadLineIsShownShort) {
  ParsedScript bom = ParseScript("\xEF\xBB\xBFwait 1\nwait 86400\n");
  ASSERT_TRUE(bom.ok()) << bom.error;
  EXPECT_EQ(bom.commands.size(), 2u);

  // 199 bytes, then a two-byte letter across the cut, then more.
  const std::string line = "jump " + std::string(194, 'x') + "\xC3\xA9" + std::string(5000, 'y');
  ParsedScript bad = ParseScript("wait 1\n" + line + "\n");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error.find("line 2: "), 0u) << bad.error.substr(0, 80);
  const std::string shown = bad.error.substr(bad.error.rfind("jump "));
  // The letter takes bytes 200 and 201, so a cut after 200 would leave half of it and make the
  // message invalid UTF-8. The cut moves back to byte 199, and the ellipsis marks what was
  // dropped.
  EXPECT_EQ(shown, "jump " + std::string(194, 'x') + "…");
}

TEST(ScriptParse, PrefsLinesGiveTheirWordsAndOtherCommentsAreNot) {
  const auto lines = ScriptPrefsLines(
      "# args: --scene 16\n"
      "# prefs: Coins int 150\r\n"
      "# A comment that says # prefs: Gems int 1 is no prefs line\n"
      "wait 1\n"
      "  # prefs: \"Progress Loss\" int 1\n"
      "# prefs: lv0 string \"a \\\"quoted\\\" word\"");
  // Leading spaces are allowed, but the marker must open the comment, which is why the Gems line
  // is passed over. Quotes hold a key with a space together, and a backslash keeps a quote inside
  // a word.
  EXPECT_EQ(lines, (std::vector<std::vector<std::string>>{{"Coins", "int", "150"},
                                                           {"Progress Loss", "int", "1"},
                                                           {"lv0", "string", "a \"quoted\" word"}}));
}

// Records the pointer as behaviours see it, frame by frame.
struct PointerLog : eng::Behaviour {
  std::string edges;
  std::vector<eng::Vec2> at;
  int spaces = 0;
  void Update() override {
    const eng::InputState& in = world().input();
    // One letter is added per frame, and the press is tested first, so a frame that is both down
    // and held shows as D. The position is stored under the same index as the letter.
    edges += in.pointer_down ? 'D' : in.pointer_up ? 'U' : in.pointer_held ? 'h' : '.';
    at.push_back(in.pointer_pixels);
    spaces += in.key_down(eng::Key::Space);
  }
};

// A world object that counts taps on its collider.
struct Target : eng::Behaviour {
  int taps = 0;
  bool HandlesTap() const override { return true; }
  void OnTap() override { ++taps; }
};

// A menu: a play button that loads scene 1, a score label, and two buttons of one
// name on canvases of different order.
class ScriptRun : public ::testing::Test {
 protected:
  // Both scenes must be registered before the load. Loading scene 0 at once runs build_menu, so
  // log and target are set before a test body starts. The three stored values cover the string,
  // int and float kinds.
  void SetUp() override {
    world.echo_log = false;
    world.register_scene(0, "menu", [this](eng::World& w) { build_menu(w); });
    world.register_scene(1, "battle", [](eng::World& w) { w.create("battle"); });
    world.load_scene_now(0);
    store->set_string("game mode", "insane");
    store->set_int("Coins", 120);
    store->set_float("Difficulty", 1.2f);
  }
  void build_menu(eng::World& w) {
    log = &w.create("log").add<PointerLog>();
    eng::GameObject& low = uitest::canvas(w, 0);
    uitest::element<eng::Button>(w, low, "Play", {760, 440}, {400, 200}, "Play", [&w] { w.load_scene(1); });
    uitest::element<eng::Button>(w, low, "Close", {0, 0}, {200, 100}, "Close", [this] { ++closed_low; });
    uitest::element<eng::Label>(w, low, "Score", {0, 900}, {400, 100}, "12 coins");
    eng::GameObject& high = uitest::canvas(w, 5, "Top");
    uitest::element<eng::Button>(w, high, "Close", {1700, 0}, {200, 100}, "Close", [this] { ++closed_high; });
    // A world collider under the point (100, 700), seen 1:1 through a stand-in camera.
    w.screen_to_world = [](eng::Vec2 px, eng::Vec2& out) {
      out = px;
      return true;
    };
    eng::GameObject& target = w.create("target");
    target.transform().set_position({100, 700});
    eng::Collider::Box(target, {50, 50});
    this->target = &target.add<Target>();
  }
  // Returns the runner's exit code: 0 when the script passes, 1 when a line fails. Each call makes
  // a new runner, so frames covers the last call alone, while log keeps growing over calls. The
  // parse check is an EXPECT because ASSERT cannot be used in a function that returns a value.
  int run(const std::string& text) {
    ParsedScript s = ParseScript(text);
    EXPECT_TRUE(s.ok()) << s.error;
    ScriptRunner runner(world, store.get(), err, "menu.script");
    int code = runner.run(s.commands);
    frames = runner.frames();
    return code;
  }

  eng::World world;
  std::unique_ptr<eng::KvStore> store = eng::KvStore::in_memory();
  std::ostringstream err;
  // Both are set by build_menu whenever scene 0 is built, and point at components added to that
  // scene's objects.
  PointerLog* log = nullptr;
  Target* target = nullptr;
  int closed_low = 0, closed_high = 0;
  long frames = 0;
};

TEST_F(ScriptRun, TapsPressOnOneFrameAndReleaseOnTheNext) {
  EXPECT_EQ(run("tap 100 700\nhold 5 6 0.05\ndrag 0 0 30 60 0.05\nkey space\n"), 0) << err.str();
  // tap: 2 frames; hold of 3 frames then the release; drag: press, 3 moves, release.
  EXPECT_EQ(log->edges, "DU" "DhhU" "DhhhU" ".");
  // At 60 frames a second 0.05 s is 3 frames, so the total is 2 + 4 + 5 + 1 = 12. The drag starts
  // at index 6 and moves a third of the way per frame: (10, 20) at 7, (20, 40) at 8, and its
  // release at 10 is on the end point.
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(log->at[7], eng::Vec2(10, 20));
  EXPECT_EQ(log->at[8], eng::Vec2(20, 40));
  EXPECT_EQ(log->at[10], eng::Vec2(30, 60));
  EXPECT_EQ(log->spaces, 1);
  EXPECT_EQ(target->taps, 1);
}

TEST_F(ScriptRun, TapsByNameReachTheTopmostElement) {
  EXPECT_EQ(run("tap Close\n"
                "expect text Score 12 coins\n"
                "expect text Play Play\n"
                "expect scene 0\n"
                "tap Play\n"
                "expect scene 1\n"),
            0)
      << err.str();
  // Both Close buttons match the name, and the one on the canvas of order 5 wins over order 0.
  EXPECT_EQ(closed_high, 1);
  EXPECT_EQ(closed_low, 0);
}

TEST_F(ScriptRun, PrefsCompareByTheirStoredKind) {
  EXPECT_EQ(run("expect pref \"game mode\" insane\n"
                "expect pref Coins 120\n"
                "expect pref Difficulty 1.2\n"),
            0)
      << err.str();
  // The stored kind decides how the word is compared: 120.5 is not cut down to 120, strings are
  // case-sensitive, and an unset key does not pass as 0. In the passing script above, 1.2 must
  // match a stored 1.2f, which differs from the double 1.2.
  const struct {
    const char* line;
    const char* saw;
  } failing[] = {
      {"expect pref Coins 121", "int 120"},
      {"expect pref Coins 120.5", "int 120"},
      {"expect pref Difficulty 1.21", "float 1.2"},
      {"expect pref \"game mode\" Insane", "string \"insane\""},
      {"expect pref Energy 0", "\"Energy\" is not set"},
  };
  for (const auto& f : failing) {
    // The stream is shared by all runs, so it is emptied to keep an earlier message from
    // satisfying this search.
    err.str("");
    EXPECT_EQ(run(f.line), 1) << f.line;
    EXPECT_NE(err.str().find(f.saw), std::string::npos) << err.str();
  }
}

TEST_F(ScriptRun, AFailedCheckNamesItsLineAndStopsTheRun) {
  world.log("there is one");
  EXPECT_EQ(run("expect log there is one\n"
                "wait 0.5\n"
                "\n"
                "expect scene 3\n"
                "tap Play\n"),
            1);
  EXPECT_EQ(err.str(), "menu.script:4: failed: expect scene 3\n  saw: scene 0\n");
  EXPECT_EQ(frames, 30);  // the tap after it never ran
  EXPECT_EQ(world.active_scene(), 0);

  const char* missing[][2] = {{"tap Quit", "no active element named \"Quit\""},
                              {"expect text Title Siegeline", "no active label named \"Title\""},
                              {"expect log dragon", "no log line holds it"},
                              {"expect text Score 13 coins", "saw: \"12 coins\""}};
  for (auto& m : missing) {
    err.str("");
    EXPECT_EQ(run(m[0]), 1) << m[0];
    EXPECT_NE(err.str().find(m[1]), std::string::npos) << err.str();
  }
}

TEST_F(ScriptRun, AStepPlaysOneFrameWithTheChecksAroundIt) {
  using S = ScriptRunner::Status;
  // A step runs the checks that are due, plays at most one frame, then runs the checks behind it.
  // In the first case the tap takes 2 frames and "frames 2" takes 2 more, so the fourth step plays
  // the last frame, finds x in the log and passes. A script of checks alone ends with 0 frames,
  // and "wait 0" costs none.
  const struct {
    const char* script;
    std::vector<S> steps;
    long frames;
  } cases[] = {
      // Checks before the first frame and after the last run in the same step.
      {"expect scene 0\ntap 100 700\nexpect scene 0\nframes 2\nexpect log x\n",
       {S::Running, S::Running, S::Running, S::Passed}, 4},
      {"frames 1\nexpect scene 3\nframes 5\n", {S::Failed}, 1},
      {"expect scene 0\n", {S::Passed}, 0},
      {"wait 0\nkey space\n", {S::Passed}, 1},
  };
  world.log("x");
  for (const auto& c : cases) {
    ScriptRunner runner(world, store.get(), err, "menu.script");
    runner.start(ParseScript(c.script).commands);
    std::vector<S> steps;
    // The loop records the final status too. The cap of 20 steps ends the test if a script keeps
    // running; the longest case needs 4.
    do steps.push_back(runner.step());
    while (steps.back() == S::Running && steps.size() < 20);
    EXPECT_EQ(steps, c.steps) << c.script;
    EXPECT_EQ(runner.frames(), c.frames) << c.script;
    EXPECT_EQ(runner.step(), steps.back()) << c.script;  // an ended script stays ended
  }
}

TEST_F(ScriptRun, AQuitFailsTheNextLine) {
  eng::World& w = world;
  uitest::element<eng::Button>(w, uitest::canvas(w, 9, "Quit"), "Quit", {0, 500}, {100, 100}, "Quit",
                                [&w] { w.request_quit(); });
  // The button asks to quit on the tap's second frame, and the wait is then reported as a failure
  // instead of being played.
  EXPECT_EQ(run("tap Quit\nwait 1\n"), 1);
  EXPECT_EQ(frames, 2);  // the tap's release ran; nothing after it
  EXPECT_EQ(err.str(), "menu.script:2: failed: wait 1\n  saw: the game had quit\n");
}

TEST_F(ScriptRun, PointsScaleByHeightAndCentreTheExtraWidth) {
  // Script points are written for a 1920 by 1080 screen. Here the scale is 1080 / 1080 = 1 and the
  // spare width is 2560 - 1920 = 640, half of it on the left, so x 0 lands on 320. At 960 by 540
  // the scale is 0.5 with nothing spare.
  world.viewport() = {2560, 1080};  // 21:9 at 1080 high: 320 px spare on each side
  run("tap 0 0");
  EXPECT_EQ(log->at[0], eng::Vec2(320, 0));
  world.viewport() = {960, 540};
  run("tap 1920 1080");
  // The first tap filled indexes 0 and 1, so the second tap's press is at 2.
  EXPECT_EQ(log->at[2], eng::Vec2(960, 540));
}

}  // namespace
}  // namespace sl
