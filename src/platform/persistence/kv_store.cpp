#include "platform/persistence/kv_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>

namespace eng {

namespace fs = std::filesystem;

namespace {

// A safety net for sessions that never reach a checkpoint: past this many WAL
// pages a commit folds the log back itself (passive, so it never waits).
constexpr int kWalPageCap = 4096;

enum class Outcome { Ok, Corrupt, Busy, Failed };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string message;
};

bool is_busy(int rc) {
  rc &= 0xff;
  return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// SQLite silently drops a WAL that it cannot pair with a database file, so a
// file that is plainly not a database is recognised before SQLite opens it.
bool plainly_not_a_database(const fs::path& db) {
  std::error_code ec;
  if (!fs::exists(db, ec)) return false;
  const auto size = fs::file_size(db, ec);
  if (ec) return false;  // let SQLite report what is wrong
  if (size == 0) {
    const auto wal = fs::file_size(db.string() + "-wal", ec);
    return !ec && wal > 0;
  }
  if (size < 16) return true;
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char head[16] = {};
  std::ifstream in(db, std::ios::binary);
  in.read(head, sizeof head);
  return in && std::memcmp(head, kMagic, sizeof head) != 0;
}

fs::path home_dir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// XDG says relative values are to be ignored.
fs::path xdg_dir(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && v[0] == '/') return fs::path(v) / "siegeline";
  return home_dir() / fallback / "siegeline";
}

}  // namespace

std::string_view kind_name(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return "string";
  }
  return "?";
}

struct KvStoreOpener {
  static constexpr const char* kUpsert =
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

  KvStore& s;
  sqlite3_stmt* select = nullptr;

  ~KvStoreOpener() { sqlite3_finalize(select); }

  // Sorts an SQLite failure: busy is worth a retry later, a file that is not a
  // database (or not ours: schema_stage) goes aside, anything else is reported.
  Attempt fail(int rc, std::string_view what, bool schema_stage = false) {
    Attempt a;
    const int primary = rc & 0xff;
    if (is_busy(rc))
      a.outcome = Outcome::Busy;
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || (schema_stage && primary == SQLITE_ERROR))
      a.outcome = Outcome::Corrupt;
    else
      a.outcome = Outcome::Failed;
    a.message = std::string(what) + ": " + (s.db_ ? sqlite3_errmsg(s.db_) : sqlite3_errstr(rc));
    return a;
  }

  Attempt corrupt(std::string message) { return {Outcome::Corrupt, std::move(message)}; }

  // Runs a statement that answers with one text row (pragmas).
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

  // Everything is checked before the file is touched, so a file that is not
  // ours goes aside exactly as it was found.
  Attempt run() {
    const std::string path = s.db_path_.string();
    if (plainly_not_a_database(s.db_path_)) return corrupt(path + " is not a database");
    int rc = sqlite3_open_v2(path.c_str(), &s.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open " + path);
    sqlite3_busy_timeout(s.db_, int(s.busy_timeout_.count()));

    std::string check;
    if ((rc = query_text("PRAGMA quick_check", check)) != SQLITE_OK) return fail(rc, "cannot read " + path);
    if (check != "ok") return corrupt(path + " is damaged: " + check);

    std::string tables;
    rc = query_text("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", tables);
    if (rc != SQLITE_OK) return fail(rc, "cannot read " + path);
    const bool existing = tables != "0";
    const std::string not_ours = path + " does not hold a Siegeline store";
    if (existing) {
      // A table of the same name but another shape fails to prepare here.
      if ((rc = prepare(&s.upsert_, kUpsert)) != SQLITE_OK) return fail(rc, not_ours, true);
      if ((rc = prepare(&select, "SELECT key, kind, value FROM prefs")) != SQLITE_OK)
        return fail(rc, not_ours, true);
      while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (Attempt a = load_row(); a.outcome != Outcome::Ok) return a;
      }
      if (rc != SQLITE_DONE) return fail(rc, "cannot read the rows of " + path, true);
    }

    std::string mode;
    if ((rc = query_text("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(rc, "cannot set up " + path);
    if (mode != "wal") return {Outcome::Failed, path + ": the file system does not allow WAL mode"};
    // NORMAL in WAL mode: a killed game keeps every committed frame.
    rc = sqlite3_exec(s.db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot set up " + path);
    if (!existing) {
      rc = sqlite3_exec(s.db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                        nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return fail(rc, "cannot create the table in " + path);
      if ((rc = prepare(&s.upsert_, kUpsert)) != SQLITE_OK) return fail(rc, not_ours);
    }
    if ((rc = prepare(&s.begin_, "BEGIN IMMEDIATE")) != SQLITE_OK || (rc = prepare(&s.commit_, "COMMIT")) != SQLITE_OK ||
        (rc = prepare(&s.rollback_, "ROLLBACK")) != SQLITE_OK)
      return fail(rc, "cannot prepare " + path);

    sqlite3_wal_hook(s.db_, &KvStore::on_wal_commit, &s);
    return {};
  }

  Attempt load_row() {
    if (sqlite3_column_type(select, 0) != SQLITE_TEXT) return corrupt("a key that is not text");
    const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string key(key_text, std::size_t(sqlite3_column_bytes(select, 0)));
    const std::string bad = "the value of \"" + key + "\" cannot be read";
    if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) return corrupt(bad);
    const sqlite3_int64 kind = sqlite3_column_int64(select, 1);
    const int type = sqlite3_column_type(select, 2);

    Value value;
    if (kind == sqlite3_int64(ValueKind::Int)) {
      const sqlite3_int64 v = sqlite3_column_int64(select, 2);
      if (type != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        return corrupt(bad);
      value = std::int32_t(v);
    } else if (kind == sqlite3_int64(ValueKind::Float)) {
      // SQLite stores a NaN as NULL.
      if (type == SQLITE_NULL)
        value = std::numeric_limits<float>::quiet_NaN();
      else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
        value = float(sqlite3_column_double(select, 2));
      else
        return corrupt(bad);
    } else if (kind == sqlite3_int64(ValueKind::String)) {
      if (type != SQLITE_TEXT) return corrupt(bad);
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
      value = std::string(text, std::size_t(sqlite3_column_bytes(select, 2)));
    } else {
      return corrupt(bad);
    }
    s.values_.insert_or_assign(std::move(key), KvStore::Slot{std::move(value), false});
    return {};
  }

  // Keeps an unreadable file (and its WAL, which may hold the newest data) under a
  // new name instead of deleting it. Returns the new name, or empty on failure.
  static fs::path move_aside(const fs::path& db, std::string& error) {
    const std::string stem = db.string() + ".corrupt-" + timestamp();
    fs::path target = stem;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n)
      target = stem + "-" + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      const fs::path from = db.string() + suffix;
      if (!fs::exists(from, ec)) continue;
      fs::rename(from, target.string() + suffix, ec);
      if (ec) {
        error = "cannot move " + from.string() + " aside: " + ec.message();
        return {};
      }
    }
    return target;
  }
};

OpenResult KvStore::open(const fs::path& data_dir, const OpenOptions& options) {
  OpenResult result;
  auto failed = [&](std::string message) {
    result.store.reset();
    result.error = OpenResult::Error::Failed;
    result.message = std::move(message);
    return std::move(result);
  };

  std::error_code ec;
  fs::create_directories(data_dir, ec);
  if (ec) return failed("cannot create the data folder " + data_dir.string() + ": " + ec.message());

  const fs::path lock_path = data_dir / kLockFileName;
  const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return failed("cannot open " + lock_path.string() + ": " + std::strerror(errno));
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err != EWOULDBLOCK) return failed("cannot lock " + lock_path.string() + ": " + std::strerror(err));
    result.error = OpenResult::Error::Locked;
    result.message = "the data folder " + data_dir.string() + " is in use by another Siegeline (a running game?)";
    return result;
  }

  std::unique_ptr<KvStore> store(new KvStore);
  store->lock_fd_ = fd;
  store->db_path_ = data_dir / kDbFileName;
  store->busy_timeout_ = options.busy_timeout;

  Attempt attempt = KvStoreOpener{*store}.run();
  if (attempt.outcome == Outcome::Corrupt) {
    store->close_db();
    store->values_.clear();
    std::string error;
    const fs::path kept = KvStoreOpener::move_aside(store->db_path_, error);
    if (kept.empty()) return failed(attempt.message + "; " + error);
    result.notice = "Your saved progress could not be read, so the game starts afresh; the old file was kept as " +
                    kept.string() + ".";
    attempt = KvStoreOpener{*store}.run();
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

std::unique_ptr<KvStore> KvStore::in_memory() { return std::unique_ptr<KvStore>(new KvStore); }

KvStore::~KvStore() {
  if (db_) checkpoint();
  close_db();
  if (lock_fd_ >= 0) ::close(lock_fd_);  // closing drops the flock
}

void KvStore::close_db() {
  for (sqlite3_stmt** st : {&upsert_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

const Value* KvStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second.value;
}

std::int32_t KvStore::get_int(std::string_view key) const {
  const Value* v = find(key);
  const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : 0;
}

float KvStore::get_float(std::string_view key) const {
  const Value* v = find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : 0.0f;
}

std::string_view KvStore::get_string(std::string_view key) const {
  const Value* v = find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? std::string_view(*s) : std::string_view();
}

KvStore::Map::value_type& KvStore::node_for_write(std::string_view key, bool& inserted) {
  auto it = values_.find(key);
  inserted = it == values_.end();
  if (inserted) it = values_.emplace(std::string(key), Slot{}).first;
  return *it;
}

void KvStore::mark_dirty(Map::value_type& node) {
  if (node.second.dirty) return;
  node.second.dirty = true;
  dirty_.push_back(&node);
}

void KvStore::set_int(std::string_view key, std::int32_t value) {
  bool inserted = false;
  auto& node = node_for_write(key, inserted);
  const auto* cur = std::get_if<std::int32_t>(&node.second.value);
  if (!inserted && cur && *cur == value) return;
  node.second.value = value;
  mark_dirty(node);
}

void KvStore::set_float(std::string_view key, float value) {
  bool inserted = false;
  auto& node = node_for_write(key, inserted);
  const auto* cur = std::get_if<float>(&node.second.value);
  // Bitwise, so that a NaN written every frame is no change either.
  if (!inserted && cur && std::bit_cast<std::uint32_t>(*cur) == std::bit_cast<std::uint32_t>(value)) return;
  node.second.value = value;
  mark_dirty(node);
}

void KvStore::set_string(std::string_view key, std::string_view value) {
  bool inserted = false;
  auto& node = node_for_write(key, inserted);
  auto* cur = std::get_if<std::string>(&node.second.value);
  if (!inserted && cur && *cur == value) return;
  if (cur)
    cur->assign(value);
  else
    node.second.value.emplace<std::string>(value);
  mark_dirty(node);
}

bool KvStore::write_dirty() {
  auto step = [this](sqlite3_stmt* st, const char* what) {
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) last_error_ = std::string(what) + ": " + sqlite3_errmsg(db_);
    sqlite3_reset(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
  };
  auto abandon = [&] {
    if (!sqlite3_get_autocommit(db_)) step(rollback_, "rollback");
    return false;
  };

  if (!step(begin_, "begin")) return false;
  for (Map::value_type* node : dirty_) {
    const std::string& key = node->first;
    const Value& value = node->second.value;
    sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, int(kind_of(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value))
      sqlite3_bind_int(upsert_, 3, *i);
    else if (const auto* f = std::get_if<float>(&value))
      sqlite3_bind_double(upsert_, 3, double(*f));
    else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_STATIC);
    }
    if (!step(upsert_, "write")) return abandon();
  }
  if (!step(commit_, "commit")) return abandon();
  return true;
}

bool KvStore::commit() {
  if (dirty_.empty()) return true;
  if (db_ && !write_dirty()) return false;
  for (Map::value_type* node : dirty_) node->second.dirty = false;
  dirty_.clear();
  if (!db_) return true;
  ++transactions_;
  if (wal_pages_ >= kWalPageCap &&
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
    wal_pages_ = 0;
  return true;
}

bool KvStore::checkpoint() {
  if (!commit()) return false;
  if (!db_) return true;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    last_error_ = std::string("checkpoint: ") + sqlite3_errmsg(db_);
    return false;
  }
  wal_pages_ = 0;
  return true;
}

int KvStore::on_wal_commit(void* self, sqlite3*, const char*, int pages) {
  static_cast<KvStore*>(self)->wal_pages_ = pages;
  return SQLITE_OK;
}

std::vector<KvEntry> KvStore::list() const {
  std::vector<KvEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, slot] : values_) entries.push_back({key, slot.value});
  std::sort(entries.begin(), entries.end(), [](const KvEntry& a, const KvEntry& b) { return a.key < b.key; });
  return entries;
}

fs::path default_data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
fs::path default_cache_dir() { return xdg_dir("XDG_CACHE_HOME", ".cache"); }

}  // namespace eng
