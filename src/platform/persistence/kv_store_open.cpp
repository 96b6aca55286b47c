// Opening the store: the lock, the checks of the file, the rows, and what is done
// when the file is damaged, foreign, full or read-only.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/persistence/kv_store.h"
#include "platform/persistence/sqlite_faults.h"
#include "platform/persistence/store_files.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

enum class Outcome { Ok, Corrupt, NotOurs, Busy, Failed };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string message;
  SaveFault fault = SaveFault::Failed;  // for Failed: what kept it from opening
};

bool is_busy(int rc) {
  rc &= 0xff;
  return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

SaveFault classify_errno(int err) { return classify_failure(SQLITE_CANTOPEN, err); }

// SQLite's URI form, so that a read-only open can ask for mode=ro or immutable=1.
std::string file_uri(const fs::path& file, const char* query) {
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  if (ec) full = file;
  std::string uri = "file:";
  for (unsigned char c : full.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    } else {
      uri += char(c);
    }
  }
  return uri + "?" + query;
}

// Keys are the player's data too: shown in quotes, cut short if they are long.
std::string quoted_key(std::string_view key) {
  return "\"" + std::string(key.substr(0, 200)) + (key.size() > 200 ? "…" : "") + "\"";
}

}  // namespace

struct KvStoreOpener {
  static constexpr const char* kCreateTable =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
  static constexpr const char* kUpsert =
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

  KvStore& s;
  const OpenOptions& options;
  std::vector<std::string>& warnings;
  bool has_table = false;
  bool log_unread = false;  // opened as immutable beside a log that holds data

  const char* vfs() const { return options.vfs.empty() ? nullptr : options.vfs.c_str(); }
  std::string path() const { return s.db_path_.string(); }

  // Busy is worth a retry later, a file that is not a database goes aside, a
  // table of our name but another shape is not ours, anything else is reported.
  Attempt fail(int rc, std::string_view what, bool schema_stage = false) {
    Attempt a;
    const int primary = rc & 0xff;
    if (is_busy(rc))
      a.outcome = Outcome::Busy;
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
      a.outcome = Outcome::Corrupt;
    else if (schema_stage && primary == SQLITE_ERROR)
      a.outcome = Outcome::NotOurs;
    else {
      a.outcome = Outcome::Failed;
      a.fault = s.db_ ? classify_failure(rc, s.db_) : classify_failure(rc, 0);
    }
    a.message = std::string(what) + ": " + (s.db_ ? sqlite3_errmsg(s.db_) : sqlite3_errstr(rc));
    return a;
  }

  // Runs a statement that answers with one text row (pragmas, counts).
  int query_text(const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(s.db_, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(st, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
      } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
    return rc;
  }

  int prepare(sqlite3_stmt** stmt, const char* sql) {
    return sqlite3_prepare_v3(s.db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
  }

  // Play: everything is checked before the file is touched, so a file that is
  // not ours goes aside exactly as it was found.
  Attempt run_writable() {
    std::error_code ec;
    const bool existed = fs::exists(s.db_path_, ec);
    if (store_files::plainly_not_a_database(s.db_path_)) return {Outcome::Corrupt, path() + " is not a database"};
    int rc = sqlite3_open_v2(path().c_str(), &s.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs());
    if (rc != SQLITE_OK) return fail(rc, "cannot open " + path());
    sqlite3_busy_timeout(s.db_, int(s.busy_timeout_.count()));
    // SQLite falls back to reading when the file itself refuses writes.
    if (sqlite3_db_readonly(s.db_, "main") == 1)
      return {Outcome::Failed, path() + " cannot be written", SaveFault::ReadOnly};
    if (Attempt a = read_store(!existed); a.outcome != Outcome::Ok) return a;
    // A new store gets its table before its log: should that first write fail
    // (no room at its sync), the rollback journal leaves an empty file behind,
    // not a log beside an empty file.
    if (!has_table) {
      rc = sqlite3_exec(s.db_, kCreateTable, nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return fail(rc, "cannot create the table in " + path());
      has_table = true;
    }

    std::string mode;
    if ((rc = query_text("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(rc, "cannot set up " + path());
    if (mode != "wal") return {Outcome::Failed, path() + ": the file system does not allow WAL mode"};
    // NORMAL in WAL mode: a killed game keeps every committed frame.
    rc = sqlite3_exec(s.db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot set up " + path());
    // A table of the same name but another shape fails to prepare here.
    if ((rc = prepare(&s.upsert_, kUpsert)) != SQLITE_OK)
      return fail(rc, path() + " does not hold a Siegeline store", true);
    if ((rc = prepare(&s.begin_, "BEGIN IMMEDIATE")) != SQLITE_OK || (rc = prepare(&s.commit_, "COMMIT")) != SQLITE_OK ||
        (rc = prepare(&s.rollback_, "ROLLBACK")) != SQLITE_OK)
      return fail(rc, "cannot prepare " + path());

    sqlite3_wal_hook(s.db_, &KvStore::on_wal_commit, &s);
    return {};
  }

  // The file as it stands, written by nobody. A WAL database needs its log's
  // index; where even a reader cannot make one the file opens as immutable, which
  // skips the log, and the player is told that its newest saves were not read.
  Attempt run_read_only() {
    std::error_code ec;
    if (!fs::exists(s.db_path_, ec)) {  // nothing saved yet, unless a stray log says otherwise
      if (store_files::has_content(path() + "-wal"))
        warnings.push_back(path() + "-wal has no database beside it; it is left as it is");
      return {};
    }
    if (store_files::plainly_not_a_database(s.db_path_)) return {Outcome::Corrupt, path() + " is not a database"};
    if (const std::string damage = store_files::log_damage(s.db_path_); !damage.empty())
      warnings.push_back(path() + "-wal is damaged (" + damage + "): the newest saves in it cannot be read");
    Attempt a = open_read_only("mode=ro");
    if (a.outcome == Outcome::Failed) {
      s.close_db();
      s.values_.clear();
      s.forget_lookups();
      a = open_read_only("immutable=1");
      log_unread = a.outcome == Outcome::Ok && store_files::has_content(path() + "-wal");
      if (log_unread)
        warnings.push_back(path() + "-wal could not be read in this folder: the newest saves in it are not shown");
    }
    return a;
  }

  Attempt open_read_only(const char* query) {
    int rc = sqlite3_open_v2(file_uri(s.db_path_, query).c_str(), &s.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             vfs());
    if (rc != SQLITE_OK) return fail(rc, "cannot open " + path());
    sqlite3_busy_timeout(s.db_, int(s.busy_timeout_.count()));
    return read_store(false);
  }

  // Checks the whole file, then loads every row it can read. A row it cannot
  // read is left in the file untouched and reported; it still counts as a row.
  Attempt read_store(bool created_now) {
    std::string check;
    int rc = query_text("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc, "cannot read " + path());
    if (check != "ok") return {Outcome::Corrupt, path() + " is damaged: " + check};

    std::string count;
    if ((rc = query_text("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", count)) != SQLITE_OK)
      return fail(rc, "cannot read " + path());
    has_table = count != "0";
    if (!has_table) {
      if ((rc = query_text("SELECT count(*) FROM sqlite_master", count)) != SQLITE_OK)
        return fail(rc, "cannot read " + path());
      if (count != "0") return {Outcome::NotOurs, path() + " holds another program's data, not a Siegeline store"};
      s.is_new_ = true;
      return {};
    }
    std::int64_t rows = 0;
    if (Attempt a = load_rows(rows); a.outcome != Outcome::Ok) return a;
    s.is_new_ = created_now || rows == 0;
    return {};
  }

  // The size of one text or blob cell, read from the record header alone.
  std::int64_t cell_bytes(const char* column, sqlite3_int64 rowid, sqlite3_blob*& blob) {
    const int rc = blob ? sqlite3_blob_reopen(blob, rowid) : sqlite3_blob_open(s.db_, "main", "prefs", column, rowid, 0, &blob);
    if (rc != SQLITE_OK) {
      sqlite3_blob_close(blob);
      blob = nullptr;
      return 0;
    }
    return sqlite3_blob_bytes(blob);
  }

  std::string key_of(sqlite3_int64 rowid) {
    sqlite3_stmt* st = nullptr;
    std::string key;
    if (sqlite3_prepare_v2(s.db_, "SELECT substr(key, 1, 200) FROM prefs WHERE rowid = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_int64(st, 1, rowid);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_TEXT)
        key.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), std::size_t(sqlite3_column_bytes(st, 0)));
    }
    sqlite3_finalize(st);
    return key;
  }

  // A cell over the limit needs that many bytes of pages in the file or its
  // log, so a store smaller than the limit (every healthy one) skips the scan.
  bool may_hold_huge_cells() {
    std::error_code ec;
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
      const auto size = fs::file_size(path() + suffix, ec);
      if (!ec) bytes += size;
    }
    return bytes > KvStore::kMaxValueBytes;
  }

  // The rows whose key or value is over the limit, from their sizes alone (no
  // cell content is loaded), as a list of rowids.
  Attempt find_huge_cells(std::string& skip, std::int64_t& skipped) {
    sqlite3_stmt* scan = nullptr;
    int rc = sqlite3_prepare_v2(s.db_, "SELECT rowid, typeof(key), typeof(value) FROM prefs", -1, &scan, nullptr);
    if (rc != SQLITE_OK) return fail(rc, path() + " does not hold a Siegeline store", true);
    sqlite3_blob* key_blob = nullptr;
    sqlite3_blob* value_blob = nullptr;
    auto big = [](std::int64_t bytes) { return bytes > std::int64_t(KvStore::kMaxValueBytes); };
    auto sized = [](const std::string& type) { return type == "text" || type == "blob"; };
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
      const sqlite3_int64 rowid = sqlite3_column_int64(scan, 0);
      const std::string key_type = reinterpret_cast<const char*>(sqlite3_column_text(scan, 1));
      const std::string value_type = reinterpret_cast<const char*>(sqlite3_column_text(scan, 2));
      std::int64_t bytes = 0;
      if (sized(key_type) && big(bytes = cell_bytes("key", rowid, key_blob))) {
        warnings.push_back("a key of " + std::to_string(bytes) + " bytes is over the limit; its row is left unread");
      } else if (sized(value_type) && big(bytes = cell_bytes("value", rowid, value_blob))) {
        warnings.push_back("the value of " + quoted_key(key_of(rowid)) + " is " + std::to_string(bytes) +
                           " bytes, over the limit; it is left unread");
      } else {
        continue;
      }
      skip += (skip.empty() ? "" : ",") + std::to_string(rowid);
      ++skipped;
    }
    sqlite3_blob_close(key_blob);
    sqlite3_blob_close(value_blob);
    sqlite3_finalize(scan);
    if (rc != SQLITE_DONE) return fail(rc, "cannot read the rows of " + path(), true);
    return {};
  }

  // Every row that is not huge; huge ones are never read whole.
  Attempt load_rows(std::int64_t& rows) {
    std::string skip;
    if (may_hold_huge_cells())
      if (Attempt a = find_huge_cells(skip, rows); a.outcome != Outcome::Ok) return a;
    const std::string sql =
        "SELECT key, kind, value FROM prefs" + (skip.empty() ? std::string() : " WHERE rowid NOT IN (" + skip + ")");
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(s.db_, sql.c_str(), -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(rc, path() + " does not hold a Siegeline store", true);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      ++rows;
      load_row(select);
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(rc, "cannot read the rows of " + path(), true);
    return {};
  }

  void load_row(sqlite3_stmt* select) {
    if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
      warnings.push_back("a row whose key is not text cannot be read; it is left in the file as it is");
      return;
    }
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(key_text, std::size_t(sqlite3_column_bytes(select, 0)));
    const int type = sqlite3_column_type(select, 2);
    const sqlite3_int64 kind = sqlite3_column_type(select, 1) == SQLITE_INTEGER ? sqlite3_column_int64(select, 1) : 0;

    Value value;
    bool readable = true;
    if (kind == sqlite3_int64(ValueKind::Int)) {
      const sqlite3_int64 v = sqlite3_column_int64(select, 2);
      readable = type == SQLITE_INTEGER && v >= std::numeric_limits<std::int32_t>::min() &&
                 v <= std::numeric_limits<std::int32_t>::max();
      value = std::int32_t(readable ? v : 0);
    } else if (kind == sqlite3_int64(ValueKind::Float)) {
      // SQLite stores a NaN as NULL.
      if (type == SQLITE_NULL)
        value = std::numeric_limits<float>::quiet_NaN();
      else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
        // A finite number too big for a float would read as infinity.
        const double d = sqlite3_column_double(select, 2);
        readable = !std::isfinite(d) || std::fabs(d) <= double(std::numeric_limits<float>::max());
        value = readable ? float(d) : 0.0f;
      } else {
        readable = false;
      }
    } else if (kind == sqlite3_int64(ValueKind::String)) {
      readable = type == SQLITE_TEXT;
      if (readable)
        value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                            std::size_t(sqlite3_column_bytes(select, 2)));
    } else {
      // Perhaps a kind of a later version: kept in the file for it.
      warnings.push_back("the value of " + quoted_key(key) + " has a kind this version does not know; it is left as it is");
      return;
    }
    if (!readable) {
      warnings.push_back("the value of " + quoted_key(key) + " cannot be read as " +
                         std::string(kind_name(ValueKind(kind))) + "; it is left in the file as it is");
      return;
    }
    s.values_.insert_or_assign(std::move(key), KvStore::Slot{std::move(value), false});
    s.forget_lookups();
  }
};

OpenResult KvStore::open(const fs::path& data_dir, const OpenOptions& options) {
  OpenResult result;
  const bool play = options.purpose == OpenOptions::Purpose::Play;
  auto failed = [&](std::string message) {
    result.store.reset();
    result.error = OpenResult::Error::Failed;
    result.message = std::move(message);
    return std::move(result);
  };

  std::unique_ptr<KvStore> store(new KvStore);
  store->db_path_ = data_dir / kDbFileName;
  store->busy_timeout_ = options.busy_timeout;
  store->vfs_ = options.vfs;
  store->lock_folder_ = options.lock;
  store->after_commit_ = options.after_commit;
  // Plays on in memory; every commit with work fails and says why.
  auto unsaved = [&](SaveFault fault, std::string why) {
    store->close_db();
    store->writable_ = false;
    store->fault_ = fault;
    store->last_error_ = std::move(why);
    if (!play) return;
    // The path and the system's words go to the log; the screen gets one short line.
    result.warnings.push_back(store->last_error_);
    if (result.notice.empty())
      result.notice = fault == SaveFault::DiskFull   ? "Progress cannot be saved: the disk is full. The game keeps trying."
                      : fault == SaveFault::ReadOnly ? "Progress cannot be saved: the save folder cannot be written. "
                                                       "The game keeps trying."
                                                     : "Progress cannot be saved: the save file cannot be written. "
                                                       "The game keeps trying.";
  };

  std::error_code ec;
  if (!play) {
    if (!fs::is_directory(data_dir, ec)) {  // nothing saved here yet
      store->writable_ = false;
      result.store = std::move(store);
      return result;
    }
  } else if (fs::create_directories(data_dir, ec); ec) {
    const SaveFault fault = classify_errno(ec.value());
    if (fault == SaveFault::Failed)
      return failed("cannot create the data folder " + data_dir.string() + ": " + ec.message());
    unsaved(fault, "cannot create the data folder " + data_dir.string() + ": " + ec.message());
    store->retry_open_ = true;
    result.store = std::move(store);
    return result;
  }

  // A pipe would block the first read forever, and nothing else holds a store.
  if (const fs::file_status st = fs::status(store->db_path_, ec); fs::exists(st) && !fs::is_regular_file(st))
    return failed(store->db_path_.string() + " is not a regular file; move it away to start afresh");

  // The lock says whether a game runs here. A folder that refuses writes may
  // still hold a lock file to ask; without one nobody can be writing anyway.
  SaveFault folder = SaveFault::None;
  std::string folder_error;
  FolderLockResult taken = options.lock ? options.lock(data_dir) : FlockFolder(data_dir / kLockFileName);
  if (taken.unwritable_errno) {
    folder = classify_errno(taken.unwritable_errno);
    folder_error = taken.error;
    if (folder == SaveFault::Failed) return failed(folder_error);
  }
  if (taken.outcome == FolderLockResult::Outcome::Failed) return failed(taken.error);
  if (taken.outcome == FolderLockResult::Outcome::Busy) {
    result.error = OpenResult::Error::Locked;
    result.message = "the data folder " + data_dir.string() + " is in use by another Siegeline (a running game?)";
    return result;
  }
  store->lock_ = std::move(taken.lock);

  Attempt attempt;
  if (play && folder == SaveFault::None) {
    for (std::string& line : store_files::recover(store->db_path_)) {
      if (result.notice.empty()) result.notice = "Saved files were kept aside: " + line + ".";
      result.warnings.push_back(std::move(line));
    }
    // SQLite writes over what it cannot read of a log: a copy is kept first, or
    // the store is only read until one can be.
    const std::string damage = fs::exists(store->db_path_, ec) && !store_files::plainly_not_a_database(store->db_path_)
                                   ? store_files::log_damage(store->db_path_)
                                   : "";
    if (!damage.empty()) {
      std::string error;
      const fs::path kept = store_files::copy_aside(store->db_path_, "log-damaged", error);
      result.warnings.push_back(store->db_path_.string() + "-wal is damaged (" + damage + ")" +
                                (kept.empty() ? "; " + error : "; it was copied to " + kept.string() + "-wal"));
      if (kept.empty()) {
        folder = classify_errno(errno);
        folder_error = error;
      } else {
        result.notice = "Some of your newest saves could not be read, so the game goes on from the last it could "
                        "read; the damaged files were kept as " + kept.string() + ".";
      }
    }
  }
  if (play && folder == SaveFault::None) {
    attempt = KvStoreOpener{*store, options, result.warnings}.run_writable();
    if (attempt.outcome == Outcome::Corrupt || attempt.outcome == Outcome::NotOurs) {
      const bool foreign = attempt.outcome == Outcome::NotOurs;
      store->close_db();
      store->values_.clear();
      store->forget_lookups();
      result.warnings.clear();  // they were about the file now kept aside
      std::string error;
      const fs::path kept = store_files::move_aside(store->db_path_, foreign ? "foreign" : "corrupt", error);
      if (kept.empty()) return failed(attempt.message + "; " + error);
      result.notice = foreign ? "The save file held another program's data, so it was kept as " + kept.string() +
                                    " and the game starts afresh."
                              : "Your saved progress could not be read, so the game starts afresh; the old file "
                                "was kept as " + kept.string() + ".";
      attempt = KvStoreOpener{*store, options, result.warnings}.run_writable();
    }
    // Whatever kept the file from being set up for writing (no room at a sync,
    // an I/O error), the game plays on from what it can read.
    if (attempt.outcome == Outcome::Failed) {
      folder = attempt.fault;
      folder_error = attempt.message;
    }
  }
  if (!play || folder != SaveFault::None) {
    store->close_db();
    store->values_.clear();
    store->forget_lookups();
    result.warnings.clear();
    KvStoreOpener reader{*store, options, result.warnings};
    attempt = reader.run_read_only();
    store->writable_ = false;
    if (play) {
      unsaved(folder, folder_error);
      store->retry_open_ = attempt.outcome == Outcome::Ok;
      if (reader.log_unread) result.notice += " Your newest saves could not be read in this folder.";
      // Nothing can be moved aside here: play on from nothing rather than stop,
      // and say it is the save that could not be read, not only the folder.
      if (attempt.outcome != Outcome::Ok) {
        result.warnings.push_back(attempt.message);
        store->values_.clear();
        store->forget_lookups();
        if (fs::exists(store->db_path_, ec)) {
          const std::string why = ::access(store->db_path_.c_str(), R_OK) != 0 ? std::strerror(errno) : attempt.message;
          result.notice = "Your saved progress in " + store->db_path_.string() + " could not be read (" + why +
                          "). You can play from the start, but nothing will be kept.";
        }
        attempt = {};
      }
    }
  }
  if (attempt.outcome != Outcome::Ok) {
    store->close_db();
    std::string message = std::move(attempt.message);
    if (attempt.outcome == Outcome::Busy) message += " (another program holds the file)";
    return failed(std::move(message));
  }
  result.store = std::move(store);
  return result;
}

std::vector<std::string> KvStore::retry_writing() {
  std::vector<std::string> lines;
  if (!can_retry_writing()) return lines;
  // The lock is taken afresh with the file: an flock on another descriptor of
  // the same file would be refused by the one this store holds.
  lock_.reset();
  OpenOptions options;
  options.busy_timeout = busy_timeout_;
  options.vfs = vfs_;
  options.lock = lock_folder_;
  options.after_commit = after_commit_;
  OpenResult fresh = open(db_path_.parent_path(), options);
  if (!fresh.ok()) return lines;  // another game took the folder: not this one's to write
  KvStore& other = *fresh.store;
  std::swap(lock_, other.lock_);
  if (!other.writable_) return lines;

  if (!fresh.notice.empty()) lines.push_back(fresh.notice);
  for (std::string& line : fresh.warnings) lines.push_back(std::move(line));
  std::swap(db_, other.db_);
  std::swap(upsert_, other.upsert_);
  std::swap(begin_, other.begin_);
  std::swap(commit_, other.commit_);
  std::swap(rollback_, other.rollback_);
  sqlite3_wal_hook(db_, &KvStore::on_wal_commit, this);
  wal_pages_ = other.wal_pages_;
  writable_ = true;
  retry_open_ = false;
  fault_ = SaveFault::None;
  last_error_.clear();
  // What this game holds and the file does not is written too: the file may have
  // been kept aside and begun afresh.
  for (auto& node : values_)
    if (other.values_.find(node.first) == other.values_.end()) mark_dirty(node);
  return lines;
}

}  // namespace eng
