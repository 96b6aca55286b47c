/*
 * Moves a store's database, log and index to a new name as one set, and completes such a move
 * after a kill. move_aside() picks a free name, writes it to a ".moving" file beside the database,
 * renames the files one by one and then removes that file. While it exists, recover() can read the
 * name back and run the same renames again.
 */
#include "platform/persistence/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

namespace eng::store_files {

namespace fs = std::filesystem;

namespace {

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

fs::path intent_file(const fs::path& db) { return db.string() + ".moving"; }

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The intent must be on disk before the first rename, or a kill could leave the
// set split with nothing saying where the rest went.
bool write_durably(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
  // close() stands first so that the descriptor is released even when the write or fsync failed.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// A name counts as taken if any of the three files exists under it, so the set always shares one
// stem. A second move with the same label in the same second gets "-1", the next "-2".
fs::path free_name(const fs::path& db, const std::string& label) {
  const std::string stem = db.string() + "." + label + "-" + timestamp();
  fs::path target = stem;
  for (int n = 1;; ++n) {
    bool taken = false;
    for (const char* suffix : kSuffixes) taken = taken || present(target.string() + suffix);
    if (!taken) return target;
    target = stem + "-" + std::to_string(n);
  }
}

bool rename_set(const fs::path& db, const fs::path& target, std::string& error) {
  for (const char* suffix : kSuffixes) {
    const fs::path from = db.string() + suffix, to = target.string() + suffix;
    // Skipping absent sources makes the renames repeatable: after a kill that followed the
    // database's rename, a second run passes over it and moves "-wal" and "-shm". An existing
    // target is skipped because rename would replace it.
    if (!present(from) || present(to)) continue;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
      error = "cannot move " + from.string() + " aside: " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace

bool has_content(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return !ec && size > 0;
}

bool plainly_not_a_database(const fs::path& db) {
  std::error_code ec;
  if (!fs::exists(db, ec)) return false;
  const auto size = fs::file_size(db, ec);
  if (ec) return false;  // let SQLite report what is wrong
  // SQLite takes an empty file for a new database, so it only counts as wrong when a log with
  // content lies beside it.
  if (size == 0) return has_content(db.string() + "-wal");
  if (size < 16) return true;
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  char head[16] = {};
  std::ifstream in(db, std::ios::binary);
  in.read(head, sizeof head);
  return in && std::memcmp(head, kMagic, sizeof head) != 0;
}

fs::path move_aside(const fs::path& db, const std::string& label, std::string& error) {
  const fs::path target = free_name(db, label);
  if (!write_durably(intent_file(db), target.string())) {
    error = "cannot write " + intent_file(db).string() + ": " + std::strerror(errno);
    return {};
  }
  // On failure the intent file stays, so recover() can try the remaining renames under the same
  // name.
  if (!rename_set(db, target, error)) return {};
  std::error_code ec;
  fs::remove(intent_file(db), ec);
  return target;
}

std::vector<std::string> recover(const fs::path& db) {
  std::vector<std::string> kept;
  const fs::path intent = intent_file(db);
  if (present(intent)) {
    std::ifstream in(intent, std::ios::binary);
    const std::string target{std::istreambuf_iterator<char>(in), {}};
    // Only a name this game would have chosen, beside the store.
    const bool sane = !target.empty() && fs::path(target).parent_path() == db.parent_path() &&
                      fs::path(target).filename().string().rfind(db.filename().string() + ".", 0) == 0;
    std::string error;
    if (sane && rename_set(db, target, error)) {
      kept.push_back("the files of an interrupted move were kept together as " + target);
      std::error_code ec;
      fs::remove(intent, ec);
    }
  }
  // Checked after the interrupted move: a log still waiting to follow its database would otherwise
  // be split from it under an "orphan" name.
  if (!present(db) && has_content(db.string() + "-wal")) {
    std::string error;
    const fs::path target = move_aside(db, "orphan", error);
    if (!target.empty()) kept.push_back("a save log without its database was kept as " + target.string() + "-wal");
  }
  return kept;
}

}  // namespace eng::store_files
