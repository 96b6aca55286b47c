/*
 * Checks the key-value store from outside: values are written through KvStore, then judged by
 * reopening the folder, by reading the raw log file, or by a second SQLite connection that holds
 * locks. Writes only mark keys dirty; commit(), checkpoint() or closing the store puts them on
 * disk. One folder admits one open store at a time, so tests end the first store, by scope or
 * reset(), before they open the next.
 */
#include "platform/persistence/kv_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/persistence/store_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::KvStore;
using eng::OpenResult;
using store_test::RawDb;
using store_test::ReadFile;

// Counts the commit frames in the WAL that belong to its current header: one per
// transaction written since the last truncating checkpoint.
int WalCommitFrames(const fs::path& wal) {
  const std::string bytes = ReadFile(wal);
  // A log emptied by a truncating checkpoint is shorter than its 32-byte header and holds no
  // commits.
  if (bytes.size() < 32) return 0;
  auto be32 = [&](std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
  };
  const std::size_t page = be32(8);
  int commits = 0;
  // Each step passes a 24-byte frame header and its page; a frame cut off at the end of the file
  // is not counted.
  for (std::size_t at = 32; at + 24 + page <= bytes.size(); at += 24 + page) {
    // Two salts, at 16 and 20 in the log header, are repeated at 8 and 12 in each frame. A
    // restarted log gets new salts, so the first frame that differs ends the current log.
    if (be32(at + 8) != be32(16) || be32(at + 12) != be32(20)) break;  // stale frame from an older log
    // Only the last frame of a transaction has a non-zero value here, so a transaction of many
    // pages still counts once.
    if (be32(at + 4) != 0) ++commits;
  }
  return commits;
}

class KvStoreTest : public ::testing::Test {
 protected:
  // Tests that expect a busy database pass a short timeout, so they fail over in milliseconds and
  // not after two seconds.
  OpenResult Open(std::chrono::milliseconds busy = std::chrono::milliseconds(2000)) {
    eng::OpenOptions options;
    options.busy_timeout = busy;
    return KvStore::open(dir.path(), options);
  }
  fs::path Db() const { return dir.path() / KvStore::kDbFileName; }
  // The trailing dot matters: "prefs.db.corrupt-..." matches, while the live "prefs.db-wal" does
  // not.
  std::vector<fs::path> MovedAside() const { return store_test::FilesWith(dir.path(), ".db."); }

  TempDir dir;
};

TEST_F(KvStoreTest, ValuesAndKindsSurviveReopen) {
  // The length is given because the text holds a zero byte; without it the string would end after
  // "here", at 8 characters and not 12.
  const std::string odd_text("tab\there\0nul", 12);
  {
    OpenResult r = Open();
    ASSERT_TRUE(r.ok()) << r.message;
    KvStore& s = *r.store;
    s.set_int("min", std::numeric_limits<std::int32_t>::min());
    s.set_int("max", std::numeric_limits<std::int32_t>::max());
    s.set_float("f", -0.1f);
    s.set_float("nan", std::numeric_limits<float>::quiet_NaN());
    s.set_string("s", odd_text);
    ASSERT_TRUE(s.commit());
    s.set_int("late", 7);  // never committed by hand: closing writes it
  }
  OpenResult r = Open();
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_TRUE(r.notice.empty());
  KvStore& s = *r.store;
  EXPECT_EQ(s.get_int("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s.get_int("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(s.get_float("f"), -0.1f);
  EXPECT_TRUE(std::isnan(s.get_float("nan")));
  EXPECT_EQ(s.get_string("s"), odd_text);
  EXPECT_EQ(s.get_int("late"), 7);
  // Loading rows is not a change, so a store just opened has nothing to commit.
  EXPECT_EQ(s.dirty_count(), 0u);

  std::vector<std::string> keys;
  for (const auto& e : s.list()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"f", "late", "max", "min", "nan", "s"}));
}

// A read never converts: the text "5" read as an integer gives 0, and the integer 5 read as a
// float gives 0.0.
TEST_F(KvStoreTest, ReadWithAnotherKindGivesThatKindsDefault) {
  {
    OpenResult r = Open();
    ASSERT_TRUE(r.ok());
    KvStore& s = *r.store;
    s.set_int("n", 5);
    s.set_string("t", "5");
    s.set_float("f", 1.5f);
    EXPECT_EQ(s.get_float("n"), 0.0f);
    EXPECT_EQ(s.get_string("n"), "");
    EXPECT_EQ(s.get_int("t"), 0);
    EXPECT_EQ(s.get_int("f"), 0);
    EXPECT_EQ(s.get_int("never written"), 0);
    s.set_float("n", 2.0f);  // a write replaces the kind as well
  }
  OpenResult r = Open();
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.store->get_int("n"), 0);
  EXPECT_EQ(r.store->get_float("n"), 2.0f);
  EXPECT_EQ(eng::kind_of(*r.store->find("n")), eng::ValueKind::Float);
}

// Reads remember where a key's text lives: a key written after a read that missed
// it, a buffer reused for another key, and a long key all read what the store holds.
TEST(KvStoreReads, RememberedReadsFollowTheStore) {
  auto s = KvStore::in_memory();
  constexpr std::string_view kCoins = "coins";
  EXPECT_EQ(s->get_int(kCoins), 0);
  s->set_int("coins", 7);
  EXPECT_EQ(s->get_int(kCoins), 7);
  s->set_int("coins", 9);
  EXPECT_EQ(s->get_int(kCoins), 9);

  char buffer[] = "gems";
  s->set_int("gems", 2);
  s->set_int("gemz", 5);
  EXPECT_EQ(s->get_int(buffer), 2);
  // The buffer keeps its address but now spells "gemz". A remembered read that compared addresses
  // alone would still answer 2.
  buffer[3] = 'z';
  EXPECT_EQ(s->get_int(buffer), 5);
  buffer[3] = 'x';
  EXPECT_EQ(s->find(buffer), nullptr);

  const std::string long_key(80, 'k');
  EXPECT_EQ(s->find(long_key), nullptr);
  s->set_string(long_key, "v");
  EXPECT_EQ(s->get_string(long_key), "v");
}

TEST(KvStoreDirty, OnlyRealChangesAreDirty) {
  auto s = KvStore::in_memory();
  s->set_int("i", 3);
  s->set_float("f", 0.5f);
  s->set_float("nan", std::numeric_limits<float>::quiet_NaN());
  s->set_string("s", "x");
  s->set_int("zero", 0);  // a new key is a change even at the default
  EXPECT_EQ(s->dirty_count(), 5u);
  ASSERT_TRUE(s->commit());

  s->set_int("i", 3);
  s->set_float("f", 0.5f);
  // NaN is unequal to itself, so a plain comparison would make this key dirty again on each write.
  s->set_float("nan", std::numeric_limits<float>::quiet_NaN());
  s->set_string("s", "x");
  s->set_int("zero", 0);
  EXPECT_EQ(s->dirty_count(), 0u);

  s->set_float("i", 3.0f);   // same number, other kind
  s->set_string("f", "0.5");
  s->set_float("zero", -0.0f);
  s->set_int("i", 4);        // twice in one frame is still one dirty key
  // The three are i, f and zero. The last counts because its kind went from integer to float, even
  // though -0.0 equals 0.
  EXPECT_EQ(s->dirty_count(), 3u);
}

TEST_F(KvStoreTest, CommitIsOneTransactionAndNoneWhenClean) {
  OpenResult r = Open();
  ASSERT_TRUE(r.ok());
  KvStore& s = *r.store;
  for (char c = 'a'; c <= 'j'; ++c) s.set_int(std::string(1, c), 1);
  // The truncating checkpoint empties the log, so the commit counts below start from zero.
  ASSERT_TRUE(s.checkpoint());
  const fs::path wal = Db().string() + "-wal";
  ASSERT_EQ(WalCommitFrames(wal), 0);
  const auto before = s.transactions();

  for (char c = 'a'; c <= 'j'; ++c) s.set_int(std::string(1, c), 2);
  ASSERT_TRUE(s.commit());
  EXPECT_EQ(WalCommitFrames(wal), 1);

  // These are the values already stored, so neither commit that follows has anything to write.
  for (char c = 'a'; c <= 'j'; ++c) s.set_int(std::string(1, c), 2);
  ASSERT_TRUE(s.commit());
  EXPECT_TRUE(s.commit());
  EXPECT_EQ(WalCommitFrames(wal), 1);
  EXPECT_EQ(s.transactions(), before + 1);
}

// A long stay in one scene never reaches the scene loads' checkpoint: the log
// is folded back by itself and stays about a megabyte, whatever the commits.
TEST_F(KvStoreTest, TheLogStaysSmallOverALongScene) {
  OpenResult r = Open();
  ASSERT_TRUE(r.ok());
  const fs::path wal = Db().string() + "-wal";
  std::uintmax_t largest = 0;
  // Each commit adds at least one frame. With pages of 4096 bytes, 3000 frames of 4120 bytes would
  // come to over 12 million bytes, far above the limit of 1,572,864 checked below.
  for (int frame = 1; frame <= 3000; ++frame) {
    r.store->set_int("Coins", frame);
    ASSERT_TRUE(r.store->commit());
    largest = std::max(largest, fs::file_size(wal));
  }
  EXPECT_LT(largest, std::uintmax_t(1.5 * 1024 * 1024));
}

TEST_F(KvStoreTest, BusyCommitKeepsKeysDirtyForTheNextTry) {
  OpenResult r = Open(std::chrono::milliseconds(20));
  ASSERT_TRUE(r.ok());
  KvStore& s = *r.store;
  {
    RawDb other(Db());
    // BEGIN IMMEDIATE takes the write lock, so the store's commit gives up after its 20 ms and
    // must keep the key for a later try.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    s.set_int("a", 1);
    EXPECT_FALSE(s.commit());
    EXPECT_EQ(s.dirty_count(), 1u);
    EXPECT_FALSE(s.last_error().empty());
    other.exec("ROLLBACK");
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(s.dirty_count(), 0u);
  }
  r.store.reset();
  OpenResult again = Open();
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.store->get_int("a"), 1);
}

TEST_F(KvStoreTest, BusyFileIsReportedAndLeftInPlace) {
  RawDb other(Db());
  ASSERT_EQ(other.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                       "INSERT INTO prefs VALUES('Gems', 1, 60);"),
            SQLITE_OK);
  // The raw connection has not switched the file to a write-ahead log, so an exclusive transaction
  // keeps readers out too. The store cannot even look at the file, and must not take that for
  // damage and move it.
  ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);

  OpenResult r = Open(std::chrono::milliseconds(20));
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, OpenResult::Error::Failed);
  EXPECT_TRUE(r.notice.empty());
  EXPECT_TRUE(MovedAside().empty());

  other.exec("COMMIT");
  OpenResult later = Open();
  ASSERT_TRUE(later.ok()) << later.message;
  EXPECT_EQ(later.store->get_int("Gems"), 60);
}

TEST_F(KvStoreTest, SecondOpenIsRefusedWhileTheFirstLives) {
  OpenResult first = Open();
  ASSERT_TRUE(first.ok());
  OpenResult second = Open();
  EXPECT_FALSE(second.ok());
  EXPECT_EQ(second.error, OpenResult::Error::Locked);
  EXPECT_NE(second.message.find(dir.path().string()), std::string::npos);
  EXPECT_NE(second.message.find("in use"), std::string::npos);
  EXPECT_EQ(second.message.find('\n'), std::string::npos);

  first.store.reset();
  EXPECT_TRUE(Open().ok());
}

TEST_F(KvStoreTest, TheHostsHookRunsOnceForEachCommitThatWrote) {
  // Declared before the store's result, so it outlives the store, whose closing can still call the
  // hook.
  std::vector<std::uint64_t> seen;  // the store's transactions at each call
  eng::OpenOptions options;
  options.after_commit = [&](KvStore& store) { seen.push_back(store.transactions()); };
  OpenResult r = KvStore::open(dir.path(), options);
  ASSERT_TRUE(r.ok()) << r.message;
  KvStore& s = *r.store;
  const std::uint64_t at_open = s.transactions();
  s.set_int("Coins", 1);
  EXPECT_TRUE(s.commit());
  EXPECT_TRUE(s.commit());  // nothing dirty: no transaction, no call
  s.set_int("Coins", 1);    // no change
  EXPECT_TRUE(s.commit());
  s.set_int("Coins", 2);
  s.set_string("name", "ada");
  EXPECT_TRUE(s.checkpoint());  // commits first
  // Four commits and a checkpoint ran, but only two had changes to write. The recorded numbers
  // also show that the count is already raised when the hook runs.
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{at_open + 1, at_open + 2}));
  s.set_int("Coins", 3);
  r.store.reset();  // the last commit, at close
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(KvStoreTest, TheHostsLockDecidesWhoPlays) {
  // Reports its own lifetime through the caller's flag, so the test can see when the store takes
  // the lock and when it lets go.
  struct Lock : eng::FolderLock {
    explicit Lock(bool& held) : held(held) { held = true; }
    ~Lock() override { held = false; }
    bool& held;
  };
  bool held = false, busy = false;
  eng::OpenOptions options;
  options.lock = [&](const fs::path& folder) {
    EXPECT_EQ(folder, dir.path());
    eng::FolderLockResult r;
    r.outcome = busy ? eng::FolderLockResult::Outcome::Busy : eng::FolderLockResult::Outcome::Held;
    if (!busy) r.lock = std::make_unique<Lock>(held);
    return r;
  };
  {
    OpenResult r = KvStore::open(dir.path(), options);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_TRUE(held);
    EXPECT_FALSE(fs::exists(dir.path() / KvStore::kLockFileName));  // no flock beside it
  }
  EXPECT_FALSE(held);  // let go with the store
  busy = true;
  OpenResult r = KvStore::open(dir.path(), options);
  EXPECT_EQ(r.error, OpenResult::Error::Locked);
}

// Puts an environment variable back as it was when the test ends, also after a failed ASSERT. The
// name is kept as a pointer, so it must outlive the object; string literals do.
class EnvVar {
 public:
  explicit EnvVar(const char* name) : name_(name) {
    // The optional keeps "not set" apart from "set to empty", so the destructor knows whether to
    // restore or unset.
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvVar() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }
  void set(const char* v) { v ? setenv(name_, v, 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(KvStoreDirs, FollowXdgElseHome) {
  EnvVar home("HOME"), data("XDG_DATA_HOME"), cache("XDG_CACHE_HOME");
  home.set("/home/player");
  data.set("/xdg/data");
  cache.set("/xdg/cache");
  EXPECT_EQ(eng::default_data_dir(), fs::path("/xdg/data/siegeline"));
  EXPECT_EQ(eng::default_cache_dir(), fs::path("/xdg/cache/siegeline"));
  // A relative path in an XDG variable is ignored, just like an unset one, so both folders now
  // fall back to places under HOME.
  data.set("relative/ignored");
  cache.set(nullptr);
  EXPECT_EQ(eng::default_data_dir(), fs::path("/home/player/.local/share/siegeline"));
  EXPECT_EQ(eng::default_cache_dir(), fs::path("/home/player/.cache/siegeline"));
}

}  // namespace
