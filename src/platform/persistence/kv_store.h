#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/persistence/folder_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The kind numbers are written to the file: never renumber them.
enum class ValueKind : std::uint8_t { Int = 1, Float = 2, String = 3 };

// Indexed in ValueKind order minus one.
using Value = std::variant<std::int32_t, float, std::string>;

inline ValueKind kind_of(const Value& v) { return ValueKind(v.index() + 1); }
std::string_view kind_name(ValueKind kind);  // "int", "float", "string"

// Searches the map by string_view with no temporary string. Deliberately not
// noexcept: libstdc++ then stores each node's hash, so a lookup compares stored
// hashes instead of rehashing every key it walks past in a bucket.
struct KvKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct KvEntry {
  std::string key;
  Value value;
};

class KvStore;

// Why values do not reach the disk.
enum class SaveFault : std::uint8_t { None, DiskFull, ReadOnly, Failed };

struct OpenResult {
  enum class Error { None, Locked, Failed };

  std::unique_ptr<KvStore> store;  // null unless error == None
  Error error = Error::None;
  std::string message;  // one line, set when the open failed
  // One line for the player: a file was moved aside, or progress cannot be saved.
  std::string notice;
  // One line each: rows that could not be read (left in the file as they are), a
  // log that could not be read, a stray log kept aside.
  std::vector<std::string> warnings;

  bool ok() const { return store != nullptr; }
};

struct OpenOptions {
  // How long a busy database is waited for before the open or a commit gives up.
  std::chrono::milliseconds busy_timeout{2000};
  // Play may set up, repair and write the store. Read (the prefs tool's get and
  // list) creates nothing, moves nothing aside and never writes.
  enum class Purpose { Play, Read };
  Purpose purpose = Purpose::Play;
  // The SQLite file layer by name; empty is SQLite's own. Tests inject faults
  // here; a host whose files live elsewhere (a browser's storage) gives its own.
  std::string vfs;
  // Takes the data folder's lock; empty: an flock on kLockFileName.
  LockFolder lock;
  // Called after each commit that wrote: the changes are written, make them
  // durable. Empty on the desktop, where SQLite's own syncs do it; a host whose
  // files are copies in memory saves them here.
  std::function<void(KvStore&)> after_commit;
};

// Every value lives in memory; gets never touch the disk and never allocate.
// Writes mark keys dirty and commit() writes them behind, one transaction per
// frame, into prefs.db (SQLite, WAL) in the data folder. The data folder is
// locked for the store's lifetime so two games never write the same file.
// Open keeps every row it can read; a row it cannot read stays in the file as it
// is and reads as missing. A file that is not a database, fails its check or
// holds another program's tables is kept aside with its log, never deleted. A
// folder that cannot be written (or a full disk) opens for reading only.
class KvStore {
 public:
  static constexpr std::string_view kDbFileName = "prefs.db";
  static constexpr std::string_view kLockFileName = "siegeline.lock";
  // A longer string is refused on write and skipped on read: nothing the game
  // stores comes near it, and one huge value would stall every start.
  static constexpr std::size_t kMaxValueBytes = std::size_t(1) << 20;

  static OpenResult open(const std::filesystem::path& data_dir, const OpenOptions& options = {});
  // No file and no lock: commit() only forgets what is dirty.
  static std::unique_ptr<KvStore> in_memory();

  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;
  // Commits what is still dirty, checkpoints, closes the file, releases the lock.
  ~KvStore();

  // Missing keys and keys stored with another kind read as the kind's default.
  std::int32_t get_int(std::string_view key) const;
  float get_float(std::string_view key) const;
  // The view stays valid until the key is next written or the store is closed.
  std::string_view get_string(std::string_view key) const;
  const Value* find(std::string_view key) const;

  // Replace the value and its kind. Writing the value and kind a key already
  // holds is no change and dirties nothing. A string over kMaxValueBytes is
  // refused: the key keeps its value and the refusal is reported once per key.
  void set_int(std::string_view key, std::int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  // Writes every dirty key in one transaction; no transaction at all when
  // nothing changed. On failure the keys stay dirty for the next try, and
  // save_fault() says why. A store that cannot write (read-only folder, disk full
  // at start) keeps every value in memory and fails each commit that has work.
  bool commit();
  // Commits, then folds the WAL back into the database. Costs milliseconds: call
  // it where a hitch does not show (scene loads).
  bool checkpoint();

  // A game's store that could not write at open (a folder that refused writes, a
  // full disk) but read its file whole, or found none, may be opened for writing
  // again later; one that could not read its file never is, so a fresh start is
  // never written over the saved progress.
  bool can_retry_writing() const { return !writable_ && retry_open_; }
  // Tries to open the file for writing now. On success the store is writable, and
  // the keys changed since open (and any the file lacks) are dirty for the next
  // commit. Returns lines for the log about what the open found or moved aside.
  std::vector<std::string> retry_writing();

  std::vector<KvEntry> list() const;  // sorted by key
  std::size_t size() const { return values_.size(); }
  std::size_t dirty_count() const { return dirty_.size(); }
  bool persistent() const { return db_ != nullptr; }
  // False when the file was opened for reading only: nothing will be saved.
  bool writable() const { return writable_; }
  // No store file existed at open, or it held no rows at all (readable or not).
  bool is_new() const { return is_new_; }
  SaveFault save_fault() const { return fault_; }
  // Lines for the log gathered since the last call (refused writes).
  std::vector<std::string> take_reports() {
    std::vector<std::string> out;
    out.swap(reports_);
    return out;
  }
  const std::filesystem::path& db_path() const { return db_path_; }
  // The open database, for services that keep tables of their own in the same
  // file (the local leaderboards); null for a store in memory. A second connection
  // would checkpoint a log this store chose not to read.
  sqlite3* database() const { return db_; }
  // Transactions written since open; for tests and tools.
  std::uint64_t transactions() const { return transactions_; }
  const std::string& last_error() const { return last_error_; }

 private:
  struct Slot {
    Value value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Slot, KvKeyHash, std::equal_to<>>;

  // Short bucket chains: every step along one costs a division.
  KvStore() { values_.max_load_factor(0.25f); }
  // The key's node, inserted with a default value when missing.
  Map::value_type& node_for_write(std::string_view key, bool& inserted);
  void mark_dirty(Map::value_type& node);
  bool write_dirty();
  // Checkpoints the whole log and empties its file.
  bool fold_log();
  void refuse_oversized(std::string_view key, std::size_t bytes);
  void close_db();
  static int on_wal_commit(void* self, sqlite3* db, const char* name, int pages);

  // The game reads the same few keys every frame, mostly from the same constant
  // strings: remember each text's node (or that it has none) by where the text
  // lives, and check the text itself on every hit. Nodes are only removed all at
  // once and only while opening; any new key forgets every remembered miss.
  struct KeyHit {
    const char* at = nullptr;  // none: an empty entry
    const Map::value_type* node = nullptr;  // none: the key is missing
    std::uint8_t size = 0;
    char key[47];  // a copy of the text: a missing key has no node to compare with
  };
  void forget_lookups() const {
    for (KeyHit& hit : key_hits_) hit.at = nullptr;
  }

  Map values_;
  mutable std::array<KeyHit, 128> key_hits_{};
  std::vector<Map::value_type*> dirty_;  // map nodes do not move on rehash
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::unique_ptr<FolderLock> lock_;
  LockFolder lock_folder_;  // how it was taken, for a retry
  std::function<void(KvStore&)> after_commit_;
  std::chrono::milliseconds busy_timeout_{0};
  int wal_pages_ = 0;
  std::uint64_t transactions_ = 0;
  std::filesystem::path db_path_;
  std::string last_error_;
  bool writable_ = true;
  bool is_new_ = true;
  bool retry_open_ = false;
  std::string vfs_;  // the file layer it was opened with, for a retry
  SaveFault fault_ = SaveFault::None;
  std::vector<std::string> reports_;
  std::vector<std::string> refused_keys_;

  friend struct KvStoreOpener;
};

// $XDG_DATA_HOME/siegeline, else $HOME/.local/share/siegeline.
std::filesystem::path default_data_dir();
// $XDG_CACHE_HOME/siegeline, else $HOME/.cache/siegeline.
std::filesystem::path default_cache_dir();
// $XDG_CONFIG_HOME/siegeline, else ~/.config/siegeline: settings that are not progress.
std::filesystem::path default_config_dir();

}  // namespace eng
