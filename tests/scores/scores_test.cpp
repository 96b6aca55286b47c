/*
 * Follows best times from stored preferences to on-screen labels, leaderboard scores and SQLite
 * rows, then checks which web addresses and service settings are accepted. The world-based tests
 * write preferences first, build a board of labels and run one frame, after which the label texts
 * and the session's leaderboard service show the outcome. The storage tests open a store in a
 * temporary folder, submit scores, close it and open it again, so what they compare has really
 * reached the disk. A lower score is the better one throughout, and a score of zero or less is no
 * score.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "app/game_session.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"
#include "platform/persistence/fault_vfs.h"
#include "platform/persistence/kv_store.h"
#include "platform/services/browser_opener.h"
#include "platform/services/local_leaderboard_service.h"
#include "platform/services/settings.h"
#include "platform/ui/label.h"
#include "scores/bets_scores.h"
#include "scores/leaderboard_services.h"
#include "scores/social_network.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

using namespace sl;

// Runs the score screen inside a session. Records have to be in the preferences before Board() is
// called, because its single frame is when the labels are filled and the totals submitted; a
// record set later would not show in the checks.
struct ScoresWorld : sltest::SessionTest {
  ScoresWorld() : SessionTest(1) {}
  PrefsStore& prefs() { return session.prefs(); }
  // A board with one label per level and the two totals; started by one frame.
  BetsScores& Board() {
    eng::GameObject& o = w->create("board");
    o.add<LeaderboardServices>();
    auto& b = o.add<BetsScores>();
    // Makes a child of the board that carries a label and hands back its handle, the form in which
    // BetsScores keeps its labels.
    auto label = [&](const char* name) {
      eng::GameObject& l = w->create(name, &o);
      l.add<eng::Label>();
      return l.handle();
    };
    b.nor = label("nor");
    b.ins = label("ins");
    // The lists count from 0 and levels from 1, so txtsNormal[12] shows the record stored as
    // "ThisLevelTime13".
    for (int i = 0; i < BetsScores::kLevels; ++i) {
      b.txtsNormal.push_back(label("n"));
      b.txtsInsane.push_back(label("i"));
    }
    // The handles must all be set by now, since this frame starts the board and writes the texts.
    w->frame();
    return b;
  }
  // The handle is looked up without a null check, so the label's object must still be alive.
  std::string Text(eng::ObjectHandle h) { return w->get(h)->get<eng::Label>()->text; }
  const std::string& normal_board() { return eng::Settings().leaderboardNormalId; }
  const std::string& insane_board() { return eng::Settings().leaderboardInsaneId; }
};

TEST_F(ScoresWorld, NoRecordsShowZerosAndSubmitNothing) {
  BetsScores& b = Board();
  EXPECT_EQ(Text(b.nor), "00 : 00 : 00");
  EXPECT_EQ(Text(b.ins), "00 : 00 : 00");
  EXPECT_EQ(Text(b.txtsNormal[4]), "00 : 00");
  EXPECT_EQ(session.leaderboards().Submissions(normal_board()), 0);
  EXPECT_EQ(session.leaderboards().Submissions(insane_board()), 0);
}

// 3725.5 s is 1 h 2 min 5 s: the total shows all three parts, the level's label only "02 : 05". In
// the same way 3700 s, 1 h 1 min 40 s, reads "01 : 40" on a level. Insane has records on levels 2
// and 3 but none on 13, so its total is held back, while normal goes out with level 13 alone.
TEST_F(ScoresWorld, AModeIsSubmittedOnceItsLastLevelHasARecord) {
  prefs().SetFloat("ThisLevelTime13", 3725.5f);
  prefs().SetFloat("ThisLevelTime2insane", 125);
  prefs().SetFloat("ThisLevelTime3insane", 3700);
  BetsScores& b = Board();
  EXPECT_EQ(Text(b.nor), "01 : 02 : 05");
  EXPECT_EQ(Text(b.txtsNormal[12]), "02 : 05");
  EXPECT_EQ(Text(b.txtsInsane[1]), "02 : 05");
  EXPECT_EQ(Text(b.txtsInsane[2]), "01 : 40") << "the hour is dropped";
  // 3725.5 lies halfway between two whole seconds and goes to the even one, 3726, although the
  // label cuts the fraction off and shows 5 seconds.
  EXPECT_EQ(session.leaderboards().Best(normal_board()), 3726);
  EXPECT_EQ(session.leaderboards().Submissions(insane_board()), 0) << "no insane record on level 13";
}

// The two halves go in opposite directions, 3725.5 up to 3726 and 3724.5 down to 3724, which tells
// half-to-even from plain rounding up. 0.4 rounds to 0 and so gives no score, and 3e9 is above
// 2147483647, the largest 32-bit int.
TEST(Scores, TotalsBecomeScoresHalfToEvenAndOnlyWhenTheyFit) {
  struct Case {
    float seconds;
    std::optional<int> want;
  } cases[] = {{3725.5f, 3726},
               {3724.5f, 3724},
               {1, 1},
               {0.4f, std::nullopt},
               {0, std::nullopt},
               {-940, std::nullopt},
               {3e9f, std::nullopt},
               {std::numeric_limits<float>::infinity(), std::nullopt},
               {std::numeric_limits<float>::quiet_NaN(), std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ScoreOf(c.seconds), c.want) << c.seconds;
}

// A stored best time that is not a finite time above 0 and under a day is no
// record: shown as a level without one, left out of the total, never submitted.
TEST_F(ScoresWorld, ImpossibleBestTimesCountAsNoRecord) {
  // The last value is the upper limit itself: exactly 86400 s, one full day, is already too long.
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(), 1e30f, -50, 0, 86400};
  for (int i = 0; i < 7; ++i) prefs().SetFloat("ThisLevelTime" + std::to_string(i + 1), bad[i]);
  prefs().SetFloat("ThisLevelTime8", 125);
  prefs().SetFloat("ThisLevelTime13", 60);
  // Level 13 is the one that releases a mode's total, so an impossible time there must not count
  // as having finished the mode.
  prefs().SetFloat("ThisLevelTime13insane", -1000);
  BetsScores& b = Board();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Text(b.txtsNormal[size_t(i)]), "00 : 00") << bad[i];
  // Only levels 8 and 13 count: 125 + 60 = 185 s, which is 3 min 5 s. A single NaN or infinity let
  // into the sum would have spoilt the whole total.
  EXPECT_EQ(Text(b.nor), "00 : 03 : 05");
  EXPECT_EQ(session.leaderboards().Best(normal_board()), 185);
  EXPECT_EQ(Text(b.txtsInsane[12]), "00 : 00");
  EXPECT_EQ(Text(b.ins), "00 : 00 : 00");
  EXPECT_EQ(session.leaderboards().Submissions(insane_board()), 0);
}

TEST(Leaderboards, ABoardNeverTakesAScoreOfZeroOrLess) {
  // Built without a database, so these scores live in memory only.
  eng::LocalLeaderboardService boards;
  for (int32_t score : {-940, 0, std::numeric_limits<int32_t>::min()}) boards.SubmitScore("insane", score);
  EXPECT_EQ(boards.Best("insane"), std::nullopt);
  boards.SubmitScore("insane", 500);
  // As the lowest score wins, -1 would replace 500 if it were compared before being refused.
  boards.SubmitScore("insane", -1);
  EXPECT_EQ(boards.Best("insane"), 500);
}

TEST_F(ScoresWorld, OneLeaderboardLinkForTheRunAndNoneOnceItGoes) {
  eng::GameObject& first = w->create("first");
  auto& link = first.add<LeaderboardServices>();
  w->frame();
  EXPECT_EQ(LeaderboardServices::instance, &link);
  EXPECT_TRUE(first.persistent());
  eng::GameObject& second = w->create("second");
  second.add<LeaderboardServices>();
  // Taken before the frame, because the second object is gone after it and the reference would
  // dangle; a handle to a removed object gives null instead.
  const eng::ObjectHandle copy = second.handle();
  w->frame();
  EXPECT_EQ(w->get(copy), nullptr) << "the later copy removes itself";
  EXPECT_EQ(LeaderboardServices::instance, &link);
  // The shared pointer has to be cleared along with its owner, or later users would reach a
  // destroyed component.
  w->destroy(first);
  w->frame();
  EXPECT_EQ(LeaderboardServices::instance, nullptr);
}

// The table's rows as "board player score", in order.
std::vector<std::string> BoardRows(sqlite3* db) {
  // Sorting is by the joined text, so "insane ..." comes before "normal ..." and expected lists
  // must be written in that order. A failed prepare gives the row "no table", which a mismatch
  // then prints, where an empty list could pass for an empty table.
  std::vector<std::string> rows;
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT board || ' ' || player || ' ' || score FROM leaderboard_scores ORDER BY 1", -1,
                         &q, nullptr) != SQLITE_OK)
    return {"no table"};
  while (sqlite3_step(q) == SQLITE_ROW) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
  // A statement left open would keep SQLite from fully closing the connection when the store goes.
  sqlite3_finalize(q);
  return rows;
}

// Every menu visit submits each complete total again: the table keeps one row per
// board and player, its lowest score, so a thousand visits leave it as it was.
TEST(Leaderboards, OneRowPerBoardAndPlayerHoldsItsLowestAcrossRestarts) {
  TempDir temp;
  const auto dir = temp.path() / "store";
  {
    // The inner scope is the first run of the game. The service is declared after the store whose
    // connection it uses, so it is destroyed first, and the store is closed before the second open
    // below.
    eng::OpenResult r = eng::KvStore::open(dir);
    ASSERT_TRUE(r.ok()) << r.message;
    eng::LocalLeaderboardService boards(r.store->database());
    ASSERT_TRUE(boards.on_disk());
    boards.SubmitScore("normal", 900);
    boards.SubmitScore("normal", 700);
    boards.SubmitScore("normal", 800);
    boards.SubmitScore("insane", 50);
    const std::vector<std::string> rows = {"insane local 50", "normal local 700"};
    EXPECT_EQ(BoardRows(r.store->database()), rows);
    for (int visit = 0; visit < 1000; ++visit) {
      boards.SubmitScore("normal", 700);
      // Cycles through 50, 51 and 52: the equal score must add no row and the worse ones must not
      // replace 50.
      boards.SubmitScore("insane", 50 + visit % 3);
    }
    EXPECT_EQ(BoardRows(r.store->database()), rows);
  }
  eng::OpenResult r = eng::KvStore::open(dir);
  ASSERT_TRUE(r.ok()) << r.message << " (the store still opens with the scores beside it)";
  eng::LocalLeaderboardService boards(r.store->database());
  EXPECT_EQ(boards.Best("normal"), 700);
  EXPECT_EQ(boards.Best("insane"), 50);
  EXPECT_EQ(boards.Best("other"), std::nullopt);
  // The score read back from disk still takes part in the comparison: 650 replaces the 700 of the
  // earlier run and adds no second row.
  boards.SubmitScore("normal", 650);
  EXPECT_EQ(BoardRows(r.store->database()), (std::vector<std::string>{"insane local 50", "normal local 650"}));
}

// A store from before keeps a row per submission, negative ones too: it still opens,
// and its table becomes one row per board, the lowest score above 0.
TEST(Leaderboards, AnEarlierTableWithARowPerSubmissionIsBroughtDownToOneRowPerBoard) {
  TempDir temp;
  const auto dir = temp.path() / "store";
  {
    eng::OpenResult r = eng::KvStore::open(dir);
    ASSERT_TRUE(r.ok()) << r.message;
    // This table has an id and no player column. The lowest score above 0 is 700 for normal, held
    // by two equal rows that must become one, and 1200 for insane, since -940 and 0 do not count.
    // The board 'dead' has nothing valid and must vanish. The rows that remain belong to the
    // player "local".
    ASSERT_EQ(sqlite3_exec(r.store->database(),
                           "CREATE TABLE leaderboard_scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL,"
                           " score INTEGER NOT NULL);"
                           "INSERT INTO leaderboard_scores(board, score) VALUES ('normal', 900), ('normal', 700),"
                           " ('normal', 700), ('insane', -940), ('insane', 1200), ('insane', 0), ('normal', 800),"
                           " ('dead', -5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  eng::OpenResult r = eng::KvStore::open(dir);
  ASSERT_TRUE(r.ok()) << r.message;
  eng::LocalLeaderboardService boards(r.store->database());
  ASSERT_TRUE(boards.on_disk());
  EXPECT_EQ(boards.Best("normal"), 700);
  EXPECT_EQ(boards.Best("insane"), 1200);
  EXPECT_EQ(boards.Best("dead"), std::nullopt);
  const std::vector<std::string> rows = {"insane local 1200", "normal local 700"};
  EXPECT_EQ(BoardRows(r.store->database()), rows);
  for (int visit = 0; visit < 1000; ++visit) boards.SubmitScore("normal", 700);
  EXPECT_EQ(BoardRows(r.store->database()), rows);
}

// A store that cannot be written at start: a better time waits in memory and is
// kept once the store can write again, on the connection the store has opened by then.
TEST(Leaderboards, ABestWhileTheStoreCannotWriteIsKeptOnceItCan) {
  TempDir temp;
  {
    // A healthy store first gets 700 on disk, so the later 650 has an older best to beat.
    eng::OpenResult r = eng::KvStore::open(temp.path());
    ASSERT_TRUE(r.ok()) << r.message;
    eng::LocalLeaderboardService boards(r.store->database());
    boards.SubmitScore("normal", 700);
    r.store->set_int("Coins", 1);
  }
  sl::AppOptions app;
  app.data_dir = temp.path().string();
  eng::OpenOptions options;
  options.vfs = fault_vfs::install();
  // Set before the session opens, so the store starts in its unwritable state and does not fall
  // into it midway.
  fault_vfs::faults().read_only = true;
  {
    sl::GameSession game;
    std::string error;
    ASSERT_TRUE(game.open(app, error, options)) << error;
    game.world().echo_log = false;
    ASSERT_FALSE(game.store().writable());
    game.leaderboards().SubmitScore("normal", 650);
    // Answered from memory, as nothing can have reached the file yet.
    EXPECT_EQ(game.leaderboards().Best("normal"), 650);
    fault_vfs::faults() = {};
    // The store recovers while frames run, not at the moment the fault is lifted. The limit of 600
    // frames makes a store that never recovers fail the assertion below and not hang the test.
    for (int i = 0; i < 600 && !game.store().writable(); ++i) game.world().frame();
    ASSERT_TRUE(game.store().writable());
    EXPECT_EQ(game.leaderboards().Best("normal"), 650);
    game.leaderboards().SubmitScore("normal", 650);  // the next menu visit
  }
  // Opened anew after the session has closed, without the fault options, so the row is read from
  // the file and not from the session's memory.
  eng::OpenResult r = eng::KvStore::open(temp.path());
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(BoardRows(r.store->database()), std::vector<std::string>{"normal local 650"});
}

TEST(Browser, OnlyAbsoluteWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {{"https://www.youtube.com/@maker", true},
               {"http://example.org/page?x=1", true},
               {"ftp://example.org", false},
               {"file:///etc/passwd", false},
               {"https://", false},
               {"https:///path", false},
               {"https://example.org/a b", false},
               {"https://example.org/\n--help", false},
               {"-https://example.org", false},
               {"javascript:alert(1)", false}};
  eng::RecordingBrowserOpener opener;
  for (const Case& c : cases) EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
  // Of the ten addresses only the two accepted ones are recorded; a refused one leaves no trace in
  // the list.
  EXPECT_EQ(opener.opened().size(), 2u);
}

TEST_F(ScoresWorld, SocialLinksOpenTheConfiguredPages) {
  auto& social = w->create("social").add<SocialNetwork>();
  social.OpenFacebook();
  social.OpenYoutube();
  ASSERT_EQ(session.browser().opened().size(), 2u);
  EXPECT_EQ(session.browser().opened()[0], eng::Settings().facebookPageUrl);
  EXPECT_EQ(session.browser().opened()[1], eng::Settings().youtubePageUrl);
}

TEST(Settings, BoardsAndPagesComeFromTheEnvironmentWhenTheyAreSound) {
  auto env = [](std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> const char* {
      auto it = vars.find(name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
  };
  // Refused values are compared with these: one bad setting falls back to its own default and
  // leaves the sound ones beside it in force.
  const eng::ServiceSettings defaults;
  eng::ServiceSettings s = eng::LoadServiceSettings(env({{"SIEGELINE_LEADERBOARD_NORMAL_ID", "board.normal-2"},
                                                         {"SIEGELINE_LEADERBOARD_INSANE_ID", "bad id; rm"},
                                                         {"SIEGELINE_FACEBOOK_PAGE_URL", "https://facebook.com/x"},
                                                         {"SIEGELINE_YOUTUBE_PAGE_URL", "file:///etc/passwd"}}));
  EXPECT_EQ(s.leaderboardNormalId, "board.normal-2");
  EXPECT_EQ(s.leaderboardInsaneId, defaults.leaderboardInsaneId);
  EXPECT_EQ(s.facebookPageUrl, "https://facebook.com/x");
  EXPECT_EQ(s.youtubePageUrl, defaults.youtubePageUrl);
}

// A refused address says so in one line: which setting, and why; never the value.
TEST(Settings, ARefusedAddressIsLoggedOnceWithItsSettingAndWhy) {
  struct Case {
    const char* setting;
    const char* value;
    // An empty time service address also logs nothing: it counts as not set, not as refused.
    const char* line;  // null: taken, nothing logged
  } cases[] = {
      {"SIEGELINE_YOUTUBE_PAGE_URL", "file:///etc/passwd",
       "SIEGELINE_YOUTUBE_PAGE_URL refused: not an absolute http or https address; the default page is used"},
      {"SIEGELINE_FACEBOOK_PAGE_URL", "https:///path",
       "SIEGELINE_FACEBOOK_PAGE_URL refused: no host after the scheme; the default page is used"},
      {"SIEGELINE_FACEBOOK_PAGE_URL", "https://example.org/\n--help",
       "SIEGELINE_FACEBOOK_PAGE_URL refused: holds a space, a control character or a character beyond ASCII; "
       "the default page is used"},
      {"SIEGELINE_TIME_SERVICE_URL", "ftp://time.example",
       "SIEGELINE_TIME_SERVICE_URL refused: not an http or https address; no time service is asked"},
      {"SIEGELINE_YOUTUBE_PAGE_URL", "https://www.youtube.com/@maker", nullptr},
      {"SIEGELINE_TIME_SERVICE_URL", "", nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    // Every other setting reads as unset, so a logged line can only come from the one under test.
    eng::LoadServiceSettings([&](const char* name) { return std::string_view(name) == c.setting ? c.value : nullptr; },
                             [&](const std::string& line) { lines.push_back(line); });
    if (c.line) {
      // Comparing the whole list also catches a second line or a repeated one.
      EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.value;
    } else {
      EXPECT_TRUE(lines.empty()) << c.value;
    }
  }
}

}  // namespace
