/*
 * Answers reads from a map in memory and writes changed values to SQLite later, in batches. A
 * setter that really changes something puts the map node on the dirty list once; commit() writes
 * that list in one transaction and clears it only after success, so a failed write is tried again.
 * The length of the write-ahead log, noted by on_wal_commit(), tells commit() when to fold the log
 * back. Shutdown has a fixed order: write and fold, close the database, then let go of the folder
 * lock.
 */
#include "platform/persistence/kv_store.h"

#include "platform/core/bit_cast.h"
#include "platform/persistence/sqlite_faults.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Keeps the log small for sessions that stay long in one scene: past this many
// pages a commit folds it back itself (passive, so it never waits). The game's
// own store is a few pages; a frame that changes it adds one or two.
constexpr int kWalPageCap = 256;

// An empty HOME counts as unset. The user database comes next, and the current folder is the last
// resort.
fs::path home_dir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// XDG says relative values are to be ignored.
fs::path xdg_dir(const char* var, const char* fallback) {
  // The test for a leading slash also turns away an empty value. "/srv/data" gives
  // "/srv/data/siegeline", while "data" falls back to the folder under home.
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

// SQLite's extended codes keep the primary code in the low byte: SQLITE_READONLY_DIRECTORY is
// 1544, and 1544 & 0xff is 8, SQLITE_READONLY. The system's errno can still name the cause when
// the code is a general I/O error. A full disk is tested first and wins over read-only.
SaveFault classify_failure(int rc, int system_errno) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL || system_errno == ENOSPC || system_errno == EDQUOT) return SaveFault::DiskFull;
  if (primary == SQLITE_READONLY || system_errno == EROFS || system_errno == EACCES || system_errno == EPERM)
    return SaveFault::ReadOnly;
  return SaveFault::Failed;
}

// Asks in turn the connection, the database file and the journal or log for a system error,
// stopping at the first that gives a clearer answer than Failed. A write to the log can fail on
// its own file handle, which the main file knows nothing of. The journal object may exist without
// being open; its pMethods is then null.
SaveFault classify_failure(int rc, sqlite3* db) {
  const SaveFault fault = classify_failure(rc, sqlite3_system_errno(db));
  if (fault != SaveFault::Failed) return fault;
  int err = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &err) == SQLITE_OK && err)
    if (const SaveFault f = classify_failure(rc, err); f != SaveFault::Failed) return f;
  sqlite3_file* journal = nullptr;  // the log, or the rollback journal before it
  err = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
      journal->pMethods && journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &err) == SQLITE_OK && err)
    return classify_failure(rc, err);
  return fault;
}

std::unique_ptr<KvStore> KvStore::in_memory() { return std::unique_ptr<KvStore>(new KvStore); }

KvStore::~KvStore() {
  // checkpoint() commits what is dirty before it folds the log, so this one call saves everything
  // it can.
  if (db_ && writable_) checkpoint();
  close_db();
  lock_.reset();  // after the file is closed
}

// The statements go first, because sqlite3_close() refuses to close a connection that still has
// some. Nulling the pointers makes a second call harmless.
void KvStore::close_db() {
  for (sqlite3_stmt** st : {&upsert_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Tries a small cache by the address of the key's text before searching the map, and remembers
// misses as well as hits. Although const, it writes to that cache, so two threads must not read
// the same store at once.
const Value* KvStore::find(std::string_view key) const {
  // Keys built in a buffer on the stack share its address: their length and last
  // letter keep them in slots of their own.
  uint64_t where = uint64_t(reinterpret_cast<uintptr_t>(key.data())) + key.size() * 131 +
                   (key.empty() ? 0 : uint8_t(key.back())) * 7919;
  // Two ways per slot, the latest first.
  static_assert(std::tuple_size_v<decltype(key_hits_)> == 128);
  // The top 6 bits of the product pick one of 64 pairs, and doubling gives the pair's first entry,
  // 0 to 126. The shift and the array size of 128 must change together.
  KeyHit* way = &key_hits_[((where * 0x9E3779B97F4A7C15ull) >> 58) * 2];
  for (int i = 0; i < 2; ++i) {
    const KeyHit& hit = way[i];
    // The address alone proves nothing, since a buffer may hold other text by now. Comparing sizes
    // before memcmp also keeps the comparison inside the entry's 47 bytes.
    if (hit.at && hit.at == key.data() && hit.size == key.size() && std::memcmp(hit.key, key.data(), key.size()) == 0)
      return hit.node ? &hit.node->second.value : nullptr;
  }
  auto it = values_.find(key);
  const Map::value_type* node = it == values_.end() ? nullptr : &*it;
  // Longer keys go to the map each time. A new entry moves the pair's latest to second place and
  // drops the older one.
  if (key.size() <= sizeof way[0].key) {
    way[1] = way[0];
    way[0].at = key.data();
    way[0].node = node;
    way[0].size = std::uint8_t(key.size());
    std::memcpy(way[0].key, key.data(), key.size());
  }
  return node ? &node->second.value : nullptr;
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

// A new key must clear the lookups: a remembered miss for it would otherwise keep answering that
// the key is missing.
KvStore::Map::value_type& KvStore::node_for_write(std::string_view key, bool& inserted) {
  auto it = values_.find(key);
  inserted = it == values_.end();
  if (inserted) {
    it = values_.emplace(std::string(key), Slot{}).first;
    forget_lookups();
  }
  return *it;
}

// The flag keeps a node from being listed twice, however often its value changes before the
// commit.
void KvStore::mark_dirty(Map::value_type& node) {
  if (node.second.dirty) return;
  node.second.dirty = true;
  dirty_.push_back(&node);
}

void KvStore::set_int(std::string_view key, std::int32_t value) {
  bool inserted = false;
  auto& node = node_for_write(key, inserted);
  const auto* cur = std::get_if<std::int32_t>(&node.second.value);
  // A new slot starts as the integer 0, so without the inserted test a first set_int(key, 0) would
  // look like no change and not be saved.
  if (!inserted && cur && *cur == value) return;
  node.second.value = value;
  mark_dirty(node);
}

// Comparing bits also makes going from 0.0 to -0.0 a change, though the two compare equal as
// floats.
void KvStore::set_float(std::string_view key, float value) {
  bool inserted = false;
  auto& node = node_for_write(key, inserted);
  const auto* cur = std::get_if<float>(&node.second.value);
  // Bitwise, so that a NaN written every frame is no change either.
  if (!inserted && cur && eng::bit_cast<std::uint32_t>(*cur) == eng::bit_cast<std::uint32_t>(value)) return;
  node.second.value = value;
  mark_dirty(node);
}

void KvStore::refuse_oversized(std::string_view key, std::size_t bytes) {
  if (std::find(refused_keys_.begin(), refused_keys_.end(), key) != refused_keys_.end()) return;
  refused_keys_.emplace_back(key);
  reports_.push_back("not saving \"" + std::string(key.substr(0, 200)) + "\": its " + std::to_string(bytes) +
                     " bytes are over the limit of " + std::to_string(kMaxValueBytes));
}

void KvStore::set_string(std::string_view key, std::string_view value) {
  // Checked before the node is made, so a refused new key leaves no empty entry behind. Exactly
  // 1048576 bytes still pass.
  if (value.size() > kMaxValueBytes) return refuse_oversized(key, value.size());
  bool inserted = false;
  auto& node = node_for_write(key, inserted);
  auto* cur = std::get_if<std::string>(&node.second.value);
  if (!inserted && cur && *cur == value) return;
  // A slot that already holds a string can reuse its buffer; a new slot or one of another kind has
  // to switch the variant to a string.
  if (cur)
    cur->assign(value);
  else
    node.second.value.emplace<std::string>(value);
  mark_dirty(node);
}

bool KvStore::write_dirty() {
  auto step = [this](sqlite3_stmt* st, const char* what) {
    const int rc = sqlite3_step(st);
    // The error is read before the reset and before a rollback, as later SQLite calls can
    // overwrite it.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
      last_error_ = std::string(what) + ": " + sqlite3_errmsg(db_);
      fault_ = classify_failure(rc, db_);
    }
    sqlite3_reset(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
  };
  auto abandon = [&] {
    // SQLite ends the transaction by itself on some errors. A rollback would then fail too, and
    // its message would replace the real cause.
    if (!sqlite3_get_autocommit(db_)) step(rollback_, "rollback");
    return false;
  };

  if (!step(begin_, "begin")) return false;
  for (Map::value_type* node : dirty_) {
    const std::string& key = node->first;
    const Value& value = node->second.value;
    // SQLITE_STATIC means SQLite does not copy the text. It is borrowed from the map node, which
    // stays unchanged until the step below has run.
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
  // With nothing to write even a read-only store reports success.
  if (dirty_.empty()) return true;
  if (!writable_) return false;  // fault_ and last_error_ tell why since open
  // Short of room, the log is what fills the disk: folded back into the
  // database, it frees its pages, and the same changes fit again.
  if (db_ && !write_dirty() && !(fault_ == SaveFault::DiskFull && fold_log() && write_dirty())) return false;
  if (writable_) fault_ = SaveFault::None;
  // Flags and list are cleared together: a node left flagged but unlisted would be skipped by
  // mark_dirty() and not be written again.
  for (Map::value_type* node : dirty_) node->second.dirty = false;
  dirty_.clear();
  if (!db_) return true;
  ++transactions_;
  // The dirty list is already empty here, so a value set by the callback waits for the next
  // commit.
  if (after_commit_) after_commit_(*this);
  // A failure here does not fail the commit, since the changes are already in the log; the count
  // stays up and the next commit that writes tries again.
  if (wal_pages_ >= kWalPageCap &&
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
    wal_pages_ = 0;
  return true;
}

// Unlike checkpoint(), it leaves last_error_ alone, so the failed write stays the reported cause.
// It must run after the rollback, as a log cannot be folded inside an open write transaction.
bool KvStore::fold_log() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) return false;
  wal_pages_ = 0;
  return true;
}

// False can also mean that the values were committed and only the folding failed; save_fault()
// then stays None.
bool KvStore::checkpoint() {
  if (!commit()) return false;
  if (!db_ || !writable_) return true;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    last_error_ = std::string("checkpoint: ") + sqlite3_errmsg(db_);
    return false;
  }
  wal_pages_ = 0;
  return true;
}

// SQLite passes the total pages now in the log, not those added, so the number is stored and not
// summed.
int KvStore::on_wal_commit(void* self, sqlite3*, const char*, int pages) {
  static_cast<KvStore*>(self)->wal_pages_ = pages;
  return SQLITE_OK;
}

std::vector<KvEntry> KvStore::list() const {
  std::vector<KvEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, slot] : values_) entries.push_back({key, slot.value});
  // The map has no order of its own; sorting makes the listing the same from run to run. Values
  // not yet committed are included.
  std::sort(entries.begin(), entries.end(), [](const KvEntry& a, const KvEntry& b) { return a.key < b.key; });
  return entries;
}

fs::path default_data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
fs::path default_cache_dir() { return xdg_dir("XDG_CACHE_HOME", ".cache"); }
fs::path default_config_dir() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }

}  // namespace eng
