/*
 * Runs the prefs command inside the test process on a temporary folder and checks its exit code,
 * its output and its error text. Calls within one test share the folder, so a value set by one is
 * read back by the next as if by a separate run. The exit codes seen here are 0 for success, 1 for
 * a missing key or an unusable store, 2 for refused arguments and 3 for a store in use. Tests that
 * need a special state, such as a running game or a damaged file, create it before calling the
 * command.
 */
#include "app/prefs_command.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <sstream>

#include "platform/persistence/kv_store.h"
#include "platform/persistence/store_fixture.h"

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

class PrefsCommandTest : public ::testing::Test {
 protected:
  // Output and errors are captured apart, so a test can require that a refusal prints nothing to
  // standard output.
  Outcome Prefs(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = sl::RunPrefsCommand(args, dir.path(), out, err);
    return {code, out.str(), err.str()};
  }
  // GoogleTest builds a new fixture for each test, so no stored key carries over from one test to
  // another.
  TempDir dir;
};

TEST_F(PrefsCommandTest, SetThenGetAndListAcrossRuns) {
  EXPECT_EQ(Prefs({"set", "Coinsinsane", "int", "-180"}).code, 0);
  EXPECT_EQ(Prefs({"set", "Difficulty", "float", "1.2"}).code, 0);
  EXPECT_EQ(Prefs({"set", "game mode", "string", "insane"}).code, 0);
  // The value holds a real tab. The listing separates its columns with tabs, so it must print this
  // one as a backslash and a t to keep the row at three columns.
  EXPECT_EQ(Prefs({"set", "note", "string", "two\twords"}).code, 0);

  EXPECT_EQ(Prefs({"get", "Coinsinsane"}).out, "-180\n");
  EXPECT_EQ(Prefs({"get", "Difficulty"}).out, "1.2\n");
  EXPECT_EQ(Prefs({"get", "game mode"}).out, "insane\n");
  const Outcome list = Prefs({"list"});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out,
            "Coinsinsane\tint\t-180\n"
            "Difficulty\tfloat\t1.2\n"
            "game mode\tstring\tinsane\n"
            "note\tstring\ttwo\\twords\n");
}

TEST_F(PrefsCommandTest, MissingKeyPrintsNothingAndFails) {
  const Outcome r = Prefs({"get", "Gems"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("no such key"), std::string::npos);
}

TEST_F(PrefsCommandTest, BadArgumentsAreRefusedWithOneLine) {
  // Some rows miss by a single step: 2147483648 is one more than the largest 32-bit int, and the
  // last string is one byte over the store's limit. Others hold a number followed by stray
  // characters, as in 12x and 1.5f, and must not be cut down to the part that parses.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frobnicate"},
      {"list", "extra"},
      {"get"},
      {"get", "a", "b"},
      {"set", "k", "int"},
      {"set", "k", "bool", "1"},
      {"set", "k", "int", "12x"},
      {"set", "k", "int", ""},
      {"set", "k", "int", " 12"},
      {"set", "k", "int", "+5"},
      {"set", "k", "int", "1.5"},
      {"set", "k", "int", "2147483648"},
      {"set", "k", "int", "0x10"},
      {"set", "k", "float", "1.5f"},
      {"set", "k", "float", "abc"},
      {"set", "k", "float", "nan"},
      {"set", "k", "float", "1e999"},
      {"set", "k", "string", "v", "extra"},
      {"set", "", "int", "1"},
      {"set", "k", "string", std::string(eng::KvStore::kMaxValueBytes + 1, 'a')},
  };
  for (const auto& args : bad) {
    std::string shown;
    // Brackets make an empty argument visible in the message, and the cut at 20 characters keeps
    // the oversized value from flooding it.
    for (const auto& a : args) shown += "[" + a.substr(0, 20) + "]";
    const Outcome r = Prefs(args);
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    // This must stop the test when the text is empty: size() - 1 would then wrap to the same value
    // as npos, and the newline check below would pass for nothing.
    ASSERT_FALSE(r.err.empty()) << shown;
    // The first newline must also be the last character, which means exactly one complete line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown;
  }
  EXPECT_EQ(Prefs({"get", "k"}).code, 1);  // nothing was written by any of them
}

// A key of the game's own read with another kind would read as missing: "Gems"
// as a string leaves the player with no gems to spend.
TEST_F(PrefsCommandTest, AKnownKeyTakesOnlyItsOwnKindUnlessForced) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;  // in the refusal, "" when it is taken
  } cases[] = {
      {{"set", "Gems", "string", "60"}, 2, "\"Gems\" holds an int"},
      {{"set", "Coinsinsane", "float", "5"}, 2, "holds an int"},
      {{"set", "ThisLevelTime5insane", "int", "90"}, 2, "holds a float"},
      {{"set", "lv12insane", "int", "1"}, 2, "holds a string"},
      {{"set", "musicVolume", "string", "x"}, 2, "holds a float"},
      {{"set", "Gems", "int", "60"}, 0, ""},
      {{"set", "lv3", "string", "true"}, 0, ""},
      // Not the game's: "Gems" is shared by both modes, slot 14 is never read.
      {{"set", "Gemsinsane", "string", "x"}, 0, ""},
      {{"set", "lv14", "int", "1"}, 0, ""},
      {{"set", "--force", "Coins", "string", "many"}, 0, ""},
  };
  for (const Case& c : cases) {
    const Outcome r = Prefs(c.args);
    // With --force the key moves one place along, from args[1] to args[2].
    const std::string& key = c.args[c.args[1] == "--force" ? 2 : 1];
    EXPECT_EQ(r.code, c.code) << key << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // A refused key must still be missing, so the order of the cases matters: the refused "Gems"
    // row has to come before the one that stores 60.
    if (c.code == 2) {
      EXPECT_EQ(Prefs({"get", key}).code, 1) << key << " was written";
    }
  }
  EXPECT_EQ(Prefs({"get", "Gems"}).out, "60\n");
  // Position 0 shows that the listing is ordered by key, since Coins was the last one written yet
  // comes first.
  EXPECT_EQ(Prefs({"list"}).out.find("Coins\tstring\tmany\n"), 0u);
}

TEST_F(PrefsCommandTest, NumbersAtTheEdgesAreAccepted) {
  EXPECT_EQ(Prefs({"set", "lo", "int", "-2147483648"}).code, 0);
  EXPECT_EQ(Prefs({"set", "f", "float", "-2.5e-3"}).code, 0);
  EXPECT_EQ(Prefs({"get", "lo"}).out, "-2147483648\n");
  EXPECT_EQ(Prefs({"get", "f"}).out, "-0.0025\n");
}

TEST_F(PrefsCommandTest, RunningGameIsNotWrittenUnder) {
  {
    // The inner block stands for the game's lifetime. While this store is open even list is
    // refused with 3; leaving the block closes it, and the get afterwards finds the game's 60 and
    // not 9999.
    eng::OpenResult game = eng::KvStore::open(dir.path());
    ASSERT_TRUE(game.ok());
    game.store->set_int("Gems", 60);
    const Outcome r = Prefs({"set", "Gems", "int", "9999"});
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("in use"), std::string::npos) << r.err;
    EXPECT_EQ(Prefs({"list"}).code, 3);
  }
  EXPECT_EQ(Prefs({"get", "Gems"}).out, "60\n");
}

TEST_F(PrefsCommandTest, ReadingShowsEveryReadableRowAndWarnsOfTheRest) {
  {
    // The raw connection closes with this block, before the command opens the file. Of the three
    // rows one is readable; "later" has a kind the command does not know, and "odd" claims to be
    // an int but holds text.
    store_test::RawDb raw(dir.path() / "prefs.db");
    ASSERT_EQ(raw.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                       "INSERT INTO prefs VALUES('Coins', 1, 5000), ('later', 7, 'x'), ('odd', 1, 'abc');"),
              SQLITE_OK);
  }
  const Outcome list = Prefs({"list"});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "Coins\tint\t5000\n");
  // One warning line for each unreadable row. They go to the error stream, so the listing itself
  // holds nothing but good rows and the code stays 0.
  EXPECT_EQ(std::count(list.err.begin(), list.err.end(), '\n'), 2) << list.err;
  EXPECT_NE(list.err.find("\"later\""), std::string::npos) << list.err;
  EXPECT_NE(list.err.find("\"odd\""), std::string::npos) << list.err;
  const Outcome get = Prefs({"get", "Coins"});
  EXPECT_EQ(get.code, 0);
  EXPECT_EQ(get.out, "5000\n");
  // Asking for an unreadable row by name does fail, unlike listing around it.
  EXPECT_EQ(Prefs({"get", "odd"}).code, 1);
  EXPECT_EQ(store_test::FilesWith(dir.path(), ".db.").size(), 0u);
}

TEST_F(PrefsCommandTest, ADamagedFileIsReportedAndLeftWhereItIs) {
  const std::string garbage = "not a database, only some bytes long enough to matter";
  store_test::WriteFile(dir.path() / "prefs.db", garbage);
  for (const char* cmd : {"list", "get"}) {
    std::vector<std::string> args{cmd};
    // Without a key, get would be refused for its arguments with code 2 and never reach the
    // damaged file.
    if (args[0] == "get") args.push_back("Coins");
    const Outcome r = Prefs(args);
    EXPECT_EQ(r.code, 1) << cmd;
    EXPECT_EQ(r.out, "") << cmd;
    EXPECT_NE(r.err.find("not a database"), std::string::npos) << r.err;
  }
  // The bytes must be unchanged, and no renamed copy may appear beside them: reading reports the
  // damage and leaves the folder as it was.
  EXPECT_EQ(store_test::ReadFile(dir.path() / "prefs.db"), garbage);
  EXPECT_EQ(store_test::FilesWith(dir.path(), ".db.").size(), 0u);
}

TEST_F(PrefsCommandTest, ReadingBesideALogWithoutItsDatabaseLeavesItAndSaysSo) {
  // SQLite keeps recent commits in a -wal file beside the database. Creating a new, empty database
  // next to it could cost those commits, so the command must create none and leave the log alone.
  store_test::WriteFile(dir.path() / "prefs.db-wal", "the newest commits");
  const Outcome r = Prefs({"list"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("has no database"), std::string::npos) << r.err;
  EXPECT_EQ(store_test::ReadFile(dir.path() / "prefs.db-wal"), "the newest commits");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db"));
}

// A pipe under the store's name would block a reader for good: every command and
// the game refuse it at once, and leave it where it is.
TEST_F(PrefsCommandTest, AStoreThatIsNotARegularFileIsRefused) {
  const std::filesystem::path db = dir.path() / "prefs.db";
  for (const char* shape : {"pipe", "folder"}) {
    // Clears the previous shape from the path; mkfifo and mkdir both fail when something is
    // already there.
    std::filesystem::remove_all(db);
    ASSERT_EQ(shape == std::string("pipe") ? mkfifo(db.c_str(), 0644) : mkdir(db.c_str(), 0755), 0);
    for (std::vector<std::string> args : {std::vector<std::string>{"list"}, {"get", "Coins"}, {"set", "Coins", "int", "1"}}) {
      // The command runs on its own thread so that a hang becomes a failed check. The async policy
      // is needed because a deferred task would not start until get(), and wait_for would never
      // report it ready.
      auto run = std::async(std::launch::async, [&] { return Prefs(args); });
      if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << shape << ": prefs " << args[0] << " waits on the file";
        // A future from std::async waits for its thread when destroyed, so a stuck command must be
        // released first. Opening the pipe for writing wakes a reader blocked on it, and closing
        // it gives that reader end of file. The loop repeats because the reader may open the pipe
        // again, and O_NONBLOCK keeps this side from blocking when there is no reader.
        while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
          ::close(::open(db.c_str(), O_WRONLY | O_NONBLOCK));  // lets the blocked reader go
      }
      const Outcome r = run.get();
      EXPECT_EQ(r.code, 1) << shape << " " << args[0];
      EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    }
    eng::OpenResult game = eng::KvStore::open(dir.path());
    EXPECT_FALSE(game.ok()) << shape;
    EXPECT_NE(game.message.find("not a regular file"), std::string::npos) << game.message;
    EXPECT_TRUE(std::filesystem::exists(db)) << shape;
  }
}

// Calls the command directly because the fixture's own folder already exists. A missing folder
// counts as an empty store: code 0, no rows, and the folder is still absent afterwards.
TEST_F(PrefsCommandTest, ReadingAFolderWithNoStoreCreatesNothing) {
  const std::filesystem::path none = dir.path() / "none";
  std::ostringstream out, err;
  EXPECT_EQ(sl::RunPrefsCommand({"list"}, none, out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists(none));
}

}  // namespace
