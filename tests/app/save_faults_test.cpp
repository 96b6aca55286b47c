// A full disk and a folder that refuses writes, injected under SQLite: the game
// plays on, tells the player once per change, and saves what it can.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/game_session.h"
#include "app/prefs_command.h"
#include "platform/persistence/fault_vfs.h"
#include "platform/persistence/save_monitor.h"
#include "platform/persistence/store_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::SaveFault;
using eng::SaveMonitor;

// Shared steps for the tests: Played writes a save, Open starts a session on the same folder,
// Frames runs it, and StoredCoins reads the disk back. The faults are switched on and off between
// these steps.
class SaveFaults : public ::testing::Test {
 protected:
  SaveFaults() {
    // The session and the prefs command receive this VFS through options, which is how the faults
    // reach their stores.
    options.vfs = fault_vfs::install();
    app.data_dir = dir.path().string();
  }
  // The fault settings outlive the fixture, so they are cleared here or the next test would start
  // with them.
  ~SaveFaults() override { fault_vfs::faults() = {}; }

  // A played store on disk, closed cleanly.
  void Played(int coins) {
    // The store closes when r goes out of scope, which frees the folder for the game.
    eng::OpenResult r = eng::KvStore::open(dir.path());
    ASSERT_TRUE(r.ok()) << r.message;
    r.store->set_int("Coins", coins);
    r.store->set_int("Progress Loss", 1);
  }
  // Counts the matching lines, so a test can tell a message given once from one repeated every
  // frame.
  int Lines(sl::GameSession& game, std::string_view text) {
    const auto& lines = game.world().log_lines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // -1 means that the store could not be opened, which the first test uses to see that the folder
  // is still held.
  int StoredCoins() {
    eng::OpenResult r = eng::KvStore::open(dir.path());
    return r.ok() ? r.store->get_int("Coins") : -1;
  }
  void Open(sl::GameSession& game) {
    std::string error;
    // A failed ASSERT leaves this helper, so no scene is loaded on a session that did not open.
    ASSERT_TRUE(game.open(app, error, options)) << error;
    game.world().echo_log = false;
    game.world().load_scene_now(0);
  }
  void Frames(sl::GameSession& game, int n) {
    for (int i = 0; i < n; ++i) game.world().frame();
  }

  TempDir dir;
  eng::OpenOptions options;
  sl::AppOptions app;
};

TEST_F(SaveFaults, AFullDiskIsToldOnceAndWhatWasWrittenIsSavedWhenSpaceReturns) {
  Played(100);
  {
    sl::GameSession game;
    Open(game);
    Frames(game, 2);
    // Taken after the first frames, so notices shown at the start do not count.
    const auto before = game.notices().shown_count();

    fault_vfs::faults().full = true;
    game.prefs().SetInt("Coins", 280);
    // The fault lasts for all 300 frames, yet there may be one log line and one notice.
    Frames(game, 300);
    EXPECT_EQ(Lines(game, "saving failed"), 1);
    EXPECT_EQ(game.notices().shown_count(), before + 1);
    EXPECT_EQ(game.notices().text(), SaveMonitor::stopped_text(SaveFault::DiskFull));
    EXPECT_EQ(game.store().save_fault(), SaveFault::DiskFull);
    EXPECT_EQ(game.prefs().GetInt("Coins"), 280);  // play goes on with the value

    fault_vfs::faults().full = false;
    // The value is not set again: the pending 280 must be written on its own once space returns.
    Frames(game, 2);
    EXPECT_EQ(Lines(game, "saving works again"), 1);
    EXPECT_EQ(game.notices().shown_count(), before + 2);
    EXPECT_EQ(game.notices().text(), SaveMonitor::kWorkingAgain);
    EXPECT_EQ(game.store().dirty_count(), 0u);
    EXPECT_EQ(StoredCoins(), -1);  // the running game still holds the folder
  }
  // With the session gone the folder opens again, and the disk holds the value set while it was
  // full.
  EXPECT_EQ(StoredCoins(), 280);
}

// 104 KB free and a 16 KB store: the log, not the store, is what fills the disk,
// so it is folded back and every purchase is kept.
TEST_F(SaveFaults, ANearlyFullDiskKeepsSavingAStoreThatFits) {
  Played(1000000);
  {
    sl::GameSession game;
    Open(game);
    Frames(game, 2);
    ASSERT_TRUE(game.store().checkpoint());
    fault_vfs::faults().room = 104 * 1024;
    for (int purchase = 1; purchase <= 3000; ++purchase) {
      game.prefs().SetInt("Coins", 1000000 - purchase);
      game.prefs().SetInt("SwordLegion", purchase);
      Frames(game, 1);
    }
    EXPECT_EQ(Lines(game, "saving failed"), 0);
    EXPECT_EQ(game.store().dirty_count(), 0u);
  }
  fault_vfs::faults().room = -1;
  EXPECT_EQ(StoredCoins(), 1000000 - 3000);
  EXPECT_TRUE(store_test::FilesWith(dir.path(), ".db.").empty()) << "nothing was taken for damage";
}

// The save is read and play goes on, but a change lives only in memory: the game sees 1 coin while
// the disk keeps 5000.
TEST_F(SaveFaults, AReadOnlyFolderPlaysWithoutSavingAndSaysSo) {
  Played(5000);
  fault_vfs::faults().read_only = true;
  {
    sl::GameSession game;
    Open(game);
    EXPECT_FALSE(game.store().writable());
    EXPECT_NE(game.notice().find("cannot be saved"), std::string::npos) << game.notice();
    EXPECT_EQ(game.notices().text(), game.notice());
    EXPECT_EQ(game.prefs().GetInt("Coins"), 5000);
    EXPECT_EQ(game.prefs().GetInt("Gems"), 0);  // a played store is not reset
    game.prefs().SetInt("Coins", 1);
    Frames(game, 120);
    EXPECT_EQ(game.prefs().GetInt("Coins"), 1);
    // The notice from the start is the only one; the unsaved change to Coins does not add another.
    EXPECT_EQ(game.notices().shown_count(), 1u);
    EXPECT_EQ(Lines(game, "cannot be saved"), 1);
  }
  fault_vfs::faults().read_only = false;
  EXPECT_EQ(StoredCoins(), 5000);
  EXPECT_TRUE(store_test::FilesWith(dir.path(), ".db.").empty());
}

// A folder that refuses writes at start, or a disk with no room for the log's
// index, is tried again every few seconds; once it works, what changed is saved.
TEST_F(SaveFaults, AStoreThatCannotWriteAtStartIsTriedAgainAndSavesWhatChanged) {
  for (const char* fault : {"read-only folder", "full disk"}) {
    TempDir here;
    app.data_dir = here.path().string();
    {
      eng::OpenResult r = eng::KvStore::open(here.path());
      ASSERT_TRUE(r.ok());
      r.store->set_int("Coins", 100);
      r.store->set_int("Gems", 7);
    }
    (fault == std::string("full disk") ? fault_vfs::faults().full : fault_vfs::faults().read_only) = true;
    {
      sl::GameSession game;
      Open(game);
      ASSERT_FALSE(game.store().writable()) << fault;
      EXPECT_NE(game.notice().find("keeps trying"), std::string::npos) << game.notice();
      game.prefs().SetInt("Coins", 280);
      Frames(game, 120);  // 2 s
      fault_vfs::faults() = {};
      for (int purchase = 1; purchase <= 30; ++purchase) {
        game.prefs().SetInt("SwordLegion", purchase);
        Frames(game, 10);
      }
      EXPECT_TRUE(game.store().writable()) << fault;
      EXPECT_EQ(Lines(game, "saving works again"), 1) << fault;
      EXPECT_EQ(game.notices().text(), SaveMonitor::kWorkingAgain) << fault;
      EXPECT_EQ(game.store().dirty_count(), 0u) << fault;
    }
    eng::OpenResult r = eng::KvStore::open(here.path());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.store->get_int("Coins"), 280) << fault;
    EXPECT_EQ(r.store->get_int("SwordLegion"), 30) << fault;
    EXPECT_EQ(r.store->get_int("Gems"), 7) << fault;
  }
}

// Here the disk is full before the session opens, so the store is not writable from the start, and
// the fault is told in the opening notice.
TEST_F(SaveFaults, AFullDiskAtStartReadsTheSaveAndPlaysWithoutSaving) {
  Played(640);
  fault_vfs::faults().full = true;
  sl::GameSession game;
  Open(game);
  EXPECT_NE(game.notice().find("the disk is full"), std::string::npos) << game.notice();
  EXPECT_EQ(game.prefs().GetInt("Coins"), 640);
  EXPECT_FALSE(game.store().writable());
}

TEST_F(SaveFaults, AReadOnlyFolderSaysWhenItsLogCouldNotBeRead) {
  // A log left by a killed game: a copy of the files taken while it ran.
  TempDir live;
  {
    eng::OpenResult r = eng::KvStore::open(live.path());
    ASSERT_TRUE(r.ok());
    r.store->set_int("Coins", 10);
    // The checkpoint moves 10 into prefs.db itself; the 20 committed afterwards stays in the log.
    ASSERT_TRUE(r.store->checkpoint());
    r.store->set_int("Coins", 20);
    ASSERT_TRUE(r.store->commit());
    // Copied while the store is open, since SQLite normally folds the log into the database and
    // removes it when the last connection closes.
    for (const char* suffix : {"", "-wal"})
      fs::copy_file(live.path().string() + "/prefs.db" + suffix, dir.path().string() + "/prefs.db" + suffix);
  }
  fault_vfs::faults().read_only = true;
  {
    sl::GameSession game;
    Open(game);
    EXPECT_NE(game.notice().find("newest saves could not be read"), std::string::npos) << game.notice();
    // Only prefs.db could be read, so the older 10 shows and not the 20 from the log.
    EXPECT_EQ(game.prefs().GetInt("Coins"), 10);
  }
  std::ostringstream out, err;
  // Reading through the command gives the same older value, with code 0 and a warning.
  EXPECT_EQ(sl::RunPrefsCommand({"get", "Coins"}, dir.path(), out, err, options), 0);
  EXPECT_EQ(out.str(), "10\n");
  EXPECT_NE(err.str().find("prefs.db-wal could not be read"), std::string::npos) << err.str();

  std::ostringstream out2, err2;
  // Writing is refused with code 1, unlike reading, so the 20 in the log is not overridden by the
  // 3.
  EXPECT_EQ(sl::RunPrefsCommand({"set", "Coins", "int", "3"}, dir.path(), out2, err2, options), 1);
  EXPECT_NE(err2.str().find("nothing was written"), std::string::npos) << err2.str();
  fault_vfs::faults().read_only = false;
  EXPECT_EQ(StoredCoins(), 20);  // the log was kept and is read once the folder allows it
}

}  // namespace
