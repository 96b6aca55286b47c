// Damaged and foreign files: what is kept, what is moved aside, what the player
// is told, and that no readable value is lost.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

#include "app/prefs_command.h"

#include "platform/persistence/kv_store.h"
#include "platform/persistence/store_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::KvStore;
using eng::OpenResult;
using namespace store_test;

// The value column has no declared type, so SQLite keeps what a case inserts in its own storage
// class; that is how text can sit under an integer kind.
constexpr const char* kOurTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
// What every row-level case holds besides its one bad row.
constexpr const char* kGoodRows = "INSERT INTO prefs VALUES('Coins', 1, 5000), ('game mode', 3, 'insane');";

// One way to spoil a folder and what open() must then do. `make` gets the path the database would
// have and writes the files itself, so it may also leave that path empty.
struct Damage {
  const char* name;
  std::function<void(const fs::path& db)> make;
  const char* moved_as;  // "" when the file stays where it is
  int warnings;          // lines about rows or logs that could not be read
  bool kept_good_rows;   // Coins 5000 and the game mode read back
  bool is_new;
};

// A failed ASSERT returns from this helper only; the calling test goes on, with the failure
// recorded.
void Sql(const fs::path& db, const std::string& sql) {
  RawDb raw(db);
  ASSERT_EQ(raw.exec(sql.c_str()), SQLITE_OK) << sqlite3_errmsg(raw.db);
}

void OurRowsAnd(const fs::path& db, const std::string& bad_row) {
  Sql(db, std::string(kOurTable) + kGoodRows + bad_row);
}

// A whole store of the game's own, checkpointed, with many pages.
void FullStore(const fs::path& db) {
  // 400 values of 80 digits are at least 32,000 bytes, so the file reaches well past the byte
  // range 4096 to 8191 that DamagedPage overwrites.
  Sql(db, std::string(kOurTable) + kGoodRows +
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
              "INSERT INTO prefs SELECT 'key' || i, 3, printf('%.80d', i) FROM n;");
}

// A bad row costs one warning and the file stays in place; a file that is foreign or broken as a
// whole is moved aside and a new store begins. New cases should use the key 'x' for a bad row,
// since the test checks that this key reads as missing.
const Damage kDamages[] = {
    {"UnknownKind", [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES('x', 9, 'later');"); }, "", 1,
     true, false},
    {"IntOutOfRange", [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES('x', 1, 4294967296);"); }, "",
     1, true, false},
    {"FloatOutOfRange", [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES('x', 2, 1e300);"); }, "",
     1, true, false},
    {"TextUnderIntKind", [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES('x', 1, 'abc');"); }, "", 1,
     true, false},
    {"Blob", [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES('x', 3, x'00ff');"); }, "", 1, true,
     false},
    {"KeyNotText", [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES(x'78', 1, 1);"); }, "", 1, true,
     false},
    {"ValueOverTheLimit",
     [](const fs::path& db) { OurRowsAnd(db, "INSERT INTO prefs VALUES('x', 3, printf('%.*c', 1100000, 'a'));"); },
     "", 1, true, false},
    // A damaged marker is still a row: the store has been played.
    {"OnlyADamagedRow", [](const fs::path& db) { Sql(db, std::string(kOurTable) +
                                                         "INSERT INTO prefs VALUES('Progress Loss', 1, 'one');"); },
     "", 1, false, false},
    {"OtherTables",
     [](const fs::path& db) { Sql(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"); },
     ".foreign-", 0, false, true},
    {"OtherColumns", [](const fs::path& db) { Sql(db, "CREATE TABLE prefs(name TEXT, v INTEGER)"); }, ".foreign-", 0,
     false, true},
    {"HeaderGarbled",
     [](const fs::path& db) {
       FullStore(db);
       std::string bytes = ReadFile(db);
       // An SQLite file opens with a 16-byte signature; without it the file is no database at all.
       // The log and index written next to it show that companions move along with the database.
       std::fill(bytes.begin(), bytes.begin() + 16, 'x');
       WriteFile(db, bytes);
       WriteFile(db.string() + "-wal", "wal bytes");
       WriteFile(db.string() + "-shm", "shm bytes");
     },
     ".corrupt-", 0, false, true},
    {"HalfAFile",
     [](const fs::path& db) {
       FullStore(db);
       std::string bytes = ReadFile(db);
       // The header is intact but still counts the pages that were cut off.
       WriteFile(db, bytes.substr(0, bytes.size() / 2));
     },
     ".corrupt-", 0, false, true},
    {"DamagedPage",
     [](const fs::path& db) {
       FullStore(db);
       std::string bytes = ReadFile(db);
       // With pages of 4096 bytes this is the second page. The signature and the first page stay
       // good, so a look at the header alone would not find the damage.
       std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');
       WriteFile(db, bytes);
     },
     ".corrupt-", 0, false, true},
    {"LogWithoutDatabase", [](const fs::path& db) { WriteFile(db.string() + "-wal", "the newest commits"); },
     ".orphan-", 1, false, true},
    {"LogBesideAnEmptyFile",
     [](const fs::path& db) {
       // An empty database file still counts as the log's partner, so the pair is kept as corrupt,
       // where a log with no file beside it becomes an orphan.
       WriteFile(db, "");
       WriteFile(db.string() + "-wal", "the newest commits");
     },
     ".corrupt-", 0, false, true},
};

class DamagedStore : public ::testing::TestWithParam<Damage> {
 protected:
  fs::path Db() const { return dir.path() / KvStore::kDbFileName; }
  // Every row but the one the test writes, as SQLite quotes it.
  std::string Rows(const fs::path& db) {
    RawDb raw(db);
    // quote() shows the storage class too: the blob x'78' and the text 'x' come out differently,
    // so a row rewritten with another type would not compare equal. Ordering by rowid keeps the
    // text the same between two calls.
    return raw.text("SELECT group_concat(quote(key) || quote(kind) || quote(value), ';') FROM "
                    "(SELECT * FROM prefs WHERE key IS NOT 'written' ORDER BY rowid)");
  }
  TempDir dir;
};

// Each case runs through one open of the spoiled folder, a look at the files that leaves behind,
// and a second open that must be quiet.
TEST_P(DamagedStore, KeepsWhatItCanAndSaysWhatItMoved) {
  const Damage& c = GetParam();
  c.make(Db());
  const bool stays = std::string(c.moved_as).empty();
  // Only a file that stays is read through SQLite here. A raw connection to a broken one could
  // fail, or change its log before the bytes are recorded below.
  const std::string rows_before = stays ? Rows(Db()) : "";
  std::string original_files;
  // The bar after each part keeps the boundaries, so bytes that ended up in the wrong file of the
  // set would not compare equal.
  for (const char* suffix : {"", "-wal", "-shm"}) original_files += ReadFile(Db().string() + suffix) + "|";

  std::string notice;
  {
    // The block ends the store before the folder is examined: closing writes the uncommitted
    // "written" row and frees the folder, which the second open needs.
    OpenResult r = KvStore::open(dir.path());
    ASSERT_TRUE(r.ok()) << r.message;
    notice = r.notice;
    EXPECT_EQ(int(r.warnings.size()), c.warnings);
    for (const std::string& w : r.warnings) EXPECT_EQ(w.find('\n'), std::string::npos) << w;
    EXPECT_EQ(r.store->is_new(), c.is_new);
    EXPECT_TRUE(r.store->writable());
    EXPECT_EQ(r.store->find("x"), nullptr);  // the bad row reads as missing
    // OnlyADamagedRow takes neither branch: its file stays, but there are no good rows to read
    // back.
    if (c.kept_good_rows) {
      EXPECT_EQ(r.store->get_int("Coins"), 5000);
      EXPECT_EQ(r.store->get_string("game mode"), "insane");
    } else if (!stays) {
      EXPECT_EQ(r.store->size(), 0u);
    }
    r.store->set_int("written", 1);
  }

  const auto moved = FilesWith(dir.path(), ".db.");
  if (stays) {
    EXPECT_TRUE(moved.empty());
    EXPECT_TRUE(notice.empty()) << notice;
    EXPECT_EQ(Rows(Db()), rows_before);  // never deleted or rewritten by the game
  } else {
    ASSERT_FALSE(moved.empty());
    // The first match may be the log, as for an orphan with no database, so the name is cut at
    // "-wal" to get the common stem. A name without it stays whole, because substr takes npos as
    // "to the end".
    const fs::path kept = moved[0].string().substr(0, moved[0].string().find("-wal"));
    EXPECT_NE(kept.string().find(c.moved_as), std::string::npos) << kept;
    std::string kept_files;
    for (const char* suffix : {"", "-wal", "-shm"}) kept_files += ReadFile(kept.string() + suffix) + "|";
    EXPECT_EQ(kept_files, original_files);  // the set, together and byte for byte
    EXPECT_NE(notice.find(kept.string()), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos);
  }

  // The move is told once. The row written above must have survived, and because of it the store
  // no longer counts as new.
  OpenResult again = KvStore::open(dir.path());
  ASSERT_TRUE(again.ok()) << again.message;
  EXPECT_TRUE(again.notice.empty()) << again.notice;
  EXPECT_EQ(again.store->get_int("written"), 1);
  EXPECT_FALSE(again.store->is_new());
  if (c.kept_good_rows) {
    EXPECT_EQ(again.store->get_int("Coins"), 5000);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// The files of a game killed after three commits, one key each ("k1" to "k3")
// on top of a checkpointed "base"; `restart` folds the log and commits "k4",
// so the log begins again and frames of the older log stay behind it.
void KilledAfterThreeCommits(const fs::path& into, bool restart) {
  TempDir live;
  eng::OpenResult r = KvStore::open(live.path());
  ASSERT_TRUE(r.ok());
  r.store->set_int("base", 1);
  // This folds "base" into the database file and empties the log, so "base" can be read whatever
  // happens to the log, while k1 to k3 live in the log alone.
  ASSERT_TRUE(r.store->checkpoint());
  for (const char* key : {"k1", "k2", "k3"}) {
    r.store->set_int(key, 1);
    ASSERT_TRUE(r.store->commit());
  }
  if (restart) {
    // A passive checkpoint copies the frames into the database but does not shorten the log. The
    // commit of "k4" then writes from the start of the log again, and the older frames behind it
    // must not be taken for damage.
    ASSERT_EQ(sqlite3_wal_checkpoint_v2(r.store->database(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr),
              SQLITE_OK);
    r.store->set_int("k4", 1);
    ASSERT_TRUE(r.store->commit());
  }
  // The copy is made while the store is still open. Closing the last connection normally makes
  // SQLite fold the log and delete it, which would leave nothing to damage.
  for (const char* suffix : {"", "-wal"})
    fs::copy_file(live.path().string() + "/prefs.db" + suffix, into.string() + "/prefs.db" + suffix);
}

// The offset of the page of the log's n-th commit frame (from 1).
std::size_t CommitFramePage(const std::string& wal, int n) {
  // Log fields are big-endian. The cast through uint8_t stops a char of 0xff from spreading its
  // sign over the higher bytes; the bytes 00 00 10 00 give 4096.
  auto be32 = [&](std::size_t at) {
    return std::uint32_t(std::uint8_t(wal[at])) << 24 | std::uint32_t(std::uint8_t(wal[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(wal[at + 2])) << 8 | std::uint32_t(std::uint8_t(wal[at + 3]));
  };
  // The log's 32-byte header holds the page size at offset 8.
  const std::size_t page = be32(8);
  // A frame is a 24-byte header and one page. Its field at offset 4 is non-zero only in a commit
  // frame, and the && lets n count down on those alone. With pages of 4096 bytes the frames start
  // at 32, 4152 and 8272; if the first two are commits, n = 2 returns 4152 + 24 = 4176.
  for (std::size_t at = 32; at + 24 + page <= wal.size(); at += 24 + page)
    if (be32(at + 4) != 0 && --n == 0) return at + 24;
  // Zero can stand for "no such commit" because the earliest page begins at offset 56.
  return 0;
}

TEST(DamagedLog, IsKeptWithItsDatabaseAndWhatCanBeReadIsRead) {
  struct Case {
    const char* name;
    bool restart;
    std::function<void(std::string& wal)> damage;
    std::vector<std::string> read;  // the keys read after the damage
  } cases[] = {
      {"healthy", false, [](std::string&) {}, {"base", "k1", "k2", "k3"}},
      {"older frames after a restart", true, [](std::string&) {}, {"base", "k1", "k2", "k3", "k4"}},
      {"header garbled", false, [](std::string& w) { std::fill(w.begin(), w.begin() + 32, 'x'); }, {"base"}},
      {"zeros", false, [](std::string& w) { std::fill(w.begin(), w.end(), '\0'); }, {"base"}},
      {"random bytes", false,
       [](std::string& w) {
         std::mt19937 rng(7);
         // The fixed seed gives the same bytes on each run; the cast keeps the low eight bits of
         // each number.
         for (char& c : w) c = char(rng());
       },
       {"base"}},
      {"one garbled frame", false,
       [](std::string& w) {
         // The second commit is the one that wrote "k2". SQLite stops reading a log at the first
         // frame whose checksum fails, so "k3" is lost as well although its own frame is whole.
         const std::size_t page = CommitFramePage(w, 2);
         ASSERT_NE(page, 0u);
         std::fill(w.begin() + long(page), w.begin() + long(page) + 64, '\xee');
       },
       {"base", "k1"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    KilledAfterThreeCommits(dir.path(), c.restart);
    const fs::path db = dir.path() / KvStore::kDbFileName;
    std::string wal = ReadFile(db.string() + "-wal");
    c.damage(wal);
    WriteFile(db.string() + "-wal", wal);
    const std::string damaged_db = ReadFile(db);
    // The key count tells the cases apart: healthy logs give four or five keys, damaged ones one
    // or two. A new damaged case that still reads four keys would need another test here.
    const bool healthy = c.read.size() >= 4;

    std::ostringstream out, err;
    // The command runs before the store opens and must leave both files as they are: had it folded
    // or set aside the log itself, the checks on the notice and the kept copies would fail.
    ASSERT_EQ(sl::RunPrefsCommand({"list"}, dir.path(), out, err), 0) << c.name;
    EXPECT_EQ(err.str().find("is damaged") != std::string::npos, !healthy) << c.name << ": " << err.str();

    {
      OpenResult r = KvStore::open(dir.path());
      ASSERT_TRUE(r.ok()) << c.name << ": " << r.message;
      std::vector<std::string> read;
      for (const eng::KvEntry& e : r.store->list()) read.push_back(e.key);
      EXPECT_EQ(read, c.read) << c.name;
      const auto kept = FilesWith(dir.path(), ".log-damaged-");
      if (healthy) {
        EXPECT_TRUE(r.notice.empty()) << c.name << ": " << r.notice;
        EXPECT_TRUE(kept.empty()) << c.name;
      } else {
        ASSERT_EQ(kept.size(), 2u) << c.name;  // the database and its log, as they were
        // This relies on FilesWith giving the database's name before that of its log.
        EXPECT_EQ(ReadFile(kept[0]), damaged_db) << c.name;
        EXPECT_EQ(ReadFile(kept[1]), wal) << c.name;
        EXPECT_NE(r.notice.find("could not be read"), std::string::npos) << c.name << ": " << r.notice;
        EXPECT_NE(r.notice.find(kept[0].string()), std::string::npos) << c.name << ": " << r.notice;
      }
      r.store->set_int("written", 1);
    }
    OpenResult again = KvStore::open(dir.path());
    ASSERT_TRUE(again.ok()) << c.name;
    EXPECT_TRUE(again.notice.empty()) << c.name << ": " << again.notice;
    EXPECT_EQ(again.store->get_int("written"), 1) << c.name;
    // What was read from the damaged log the first time must still be there, now without a notice.
    for (const std::string& key : c.read) EXPECT_EQ(again.store->get_int(key), 1) << c.name << " " << key;
  }
}

TEST(DamagedStoreMoves, AKillBetweenTheRenamesIsFinishedAtTheNextStart) {
  TempDir dir;
  const fs::path db = dir.path() / KvStore::kDbFileName;
  const std::string kept = db.string() + ".corrupt-20260101-000000";
  // As a kill leaves it: the database already renamed, its log not yet.
  WriteFile(kept, "the old database");
  WriteFile(db.string() + "-wal", "its newest commits");
  // The marker holds the full name the database was moved to, so the next start can send the log
  // after it. Without the marker the log would look like an orphan.
  WriteFile(db.string() + ".moving", kept);

  OpenResult r = KvStore::open(dir.path());
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(ReadFile(kept + "-wal"), "its newest commits");
  EXPECT_FALSE(fs::exists(db.string() + ".moving"));
  EXPECT_NE(r.notice.find(kept), std::string::npos) << r.notice;
  EXPECT_TRUE(FilesWith(dir.path(), ".orphan-").empty());
  EXPECT_TRUE(r.store->is_new());
}

TEST(StoreIsNew, OnlyWithoutAFileOrWithoutRows) {
  TempDir dir;
  // The result is a temporary, so the store closes and frees the folder at the end of each
  // statement; that lets the next line open it again, and writes the "lv0" row without a commit.
  EXPECT_TRUE(KvStore::open(dir.path()).store->is_new());  // no file
  EXPECT_TRUE(KvStore::open(dir.path()).store->is_new());  // a file, no rows
  KvStore::open(dir.path()).store->set_string("lv0", "true");
  EXPECT_FALSE(KvStore::open(dir.path()).store->is_new());
  EXPECT_TRUE(KvStore::in_memory()->is_new());
}

TEST(StoreLimits, AnOversizedStringIsRefusedAndReportedOnce) {
  auto s = KvStore::in_memory();
  s->set_string("note", "short");
  // One byte over the limit is refused and the old value stays; the "edge" key below shows that
  // exactly the limit is accepted.
  const std::string huge(KvStore::kMaxValueBytes + 1, 'a');
  s->set_string("note", huge);
  s->set_string("note", huge);
  s->set_string("other", huge);
  EXPECT_EQ(s->get_string("note"), "short");
  EXPECT_EQ(s->find("other"), nullptr);
  // Three refusals over two keys give two reports, and taking them empties the list.
  EXPECT_EQ(s->take_reports().size(), 2u);  // one per key
  EXPECT_TRUE(s->take_reports().empty());
  s->set_string("edge", std::string(KvStore::kMaxValueBytes, 'b'));
  EXPECT_EQ(s->get_string("edge").size(), KvStore::kMaxValueBytes);
}

}  // namespace
