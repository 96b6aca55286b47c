/*
 * Keeps a SQLite database and its log together when they are put aside or copied, and judges from
 * their raw bytes whether they can be read. A move picks a free name, records it in an intent
 * file, renames the set and then deletes the intent; an intent that is still there lets `recover`
 * finish the move, so `recover` has to run before SQLite opens the store. The byte checks only
 * read, and the log check follows SQLite's own walk over the frames to tell lost commits from
 * harmless leftovers.
 */
#include "platform/persistence/store_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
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

// Looks at the name itself without following links, so a dangling symlink still counts as taken.
bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The intent must be on disk before the first rename, or a kill could leave the
// set split with nothing saying where the rest went.
bool write_durably(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // A short write counts as a failure, and the close below runs whatever happened here, so the
  // descriptor is not leaked.
  bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// A name is free only if no suffix of the set exists under it, so the set can move as one. Within
// the same second the tries go stem, stem-1, stem-2.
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
    // Skipping what is gone or has already arrived lets the same call be repeated after an
    // interruption: it moves just the files still left behind, and does not overwrite one at the
    // target.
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
  // SQLite takes an empty file for a new database, so it passes unless a log with content lies
  // beside it. From 1 to 15 bytes the header cannot fit, so the file is refused.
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
  // On failure the intent stays on disk, so `recover` can complete a half-moved set under the same
  // name.
  if (!rename_set(db, target, error)) return {};
  std::error_code ec;
  fs::remove(intent_file(db), ec);
  return target;
}

namespace {

std::uint32_t be32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

// SQLite's log checksum over `n` bytes (a multiple of 8), words read in the
// byte order the log's magic number names, carried on from `s`.
void log_checksum(const std::string& b, std::size_t at, std::size_t n, bool big_endian, std::uint32_t s[2]) {
  auto word = [&](std::size_t i) {
    if (big_endian) return be32(b, i);
    return std::uint32_t(std::uint8_t(b[i])) | std::uint32_t(std::uint8_t(b[i + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[i + 2])) << 16 | std::uint32_t(std::uint8_t(b[i + 3])) << 24;
  };
  // Each sum feeds the other, so the order of words matters, and additions wrap at 32 bits. From
  // {0, 0}, the words 1, 2 give {1, 3}, and then 3, 4 give {7, 14}.
  for (std::size_t i = at; i < at + n; i += 8) {
    s[0] += word(i) + s[1];
    s[1] += word(i + 4) + s[0];
  }
}

}  // namespace

std::string log_damage(const fs::path& db) {
  constexpr std::size_t kHeader = 32, kFrameHeader = 24;
  std::ifstream in(db.string() + "-wal", std::ios::binary);
  const std::string b{std::istreambuf_iterator<char>(in), {}};
  if (b.empty()) return "";
  if (b.size() < kHeader) return "its header is cut short";
  const std::uint32_t magic = be32(b, 0);
  if ((magic & ~1u) != 0x377f0682u || be32(b, 4) != 3007000u) return "its header is not a log's";
  const bool big_endian = magic & 1u;
  std::size_t page = be32(b, 8);
  // 65536 does not fit the format's 16-bit page size, so it is stored as 1.
  if (page == 1) page = 65536;
  std::uint32_t sum[2] = {0, 0};
  log_checksum(b, 0, 24, big_endian, sum);
  if (page < 512 || page > 65536 || (page & (page - 1)) || sum[0] != be32(b, 24) || sum[1] != be32(b, 28))
    return "its header is damaged";
  const std::uint32_t salt1 = be32(b, 16), salt2 = be32(b, 20);
  const std::size_t slot = kFrameHeader + page;
  auto current = [&](std::size_t at) { return be32(b, at + 8) == salt1 && be32(b, at + 12) == salt2; };

  // The frames SQLite reads: salts of this log and an unbroken chain of sums.
  std::size_t at = kHeader;
  for (; at + slot <= b.size() && current(at) && be32(b, at) != 0; at += slot) {
    std::uint32_t next[2] = {sum[0], sum[1]};
    // Just the first 8 bytes of the frame header are summed, then the page; the salts and the
    // stored sums are left out.
    log_checksum(b, at, 8, big_endian, next);
    log_checksum(b, at + kFrameHeader, page, big_endian, next);
    if (next[0] != be32(b, at + 16) || next[1] != be32(b, at + 20)) break;
    sum[0] = next[0];
    sum[1] = next[1];
  }
  if (at + slot > b.size()) return "";  // read to its end (a torn last frame holds no commit)
  // Counted from 1: with 4096-byte pages a slot is 4120 bytes, so stopping at offset 8272 means
  // frame 3.
  const std::size_t frame = (at - kHeader) / slot + 1;
  // What follows is either frames of an older log, left when this one began
  // again from the start, or nothing that SQLite wrote there.
  const std::uint32_t older = salt1 - be32(b, at + 8);
  // SQLite adds one to the first salt at each restart of the log. With salt1 at 105, a frame with
  // 103 is 2 restarts old and accepted; one with 106 wraps to 4294967295 and is reported.
  if (!current(at) && (older == 0 || older > (1u << 16)))
    return "frame " + std::to_string(frame) + " belongs to no log";
  // A nonzero second word marks a commit frame. The scan starts at the broken frame itself, so a
  // damaged commit counts as well, while an unfinished transaction with no commit loses nothing
  // and is not reported.
  for (std::size_t later = at; later + slot <= b.size(); later += slot)
    if (current(later) && be32(b, later + 4) != 0)
      return "frame " + std::to_string(frame) + " is damaged, and commits after it cannot be read";
  return "";
}

fs::path copy_aside(const fs::path& db, const std::string& label, std::string& error) {
  const fs::path target = free_name(db, label);
  // The originals stay in place, and a copy that fails halfway is removed, so a returned name
  // stands for a complete copy.
  for (const char* suffix : {"", "-wal"}) {
    const fs::path from = db.string() + suffix, to = target.string() + suffix;
    if (!present(from)) continue;
    std::ifstream in(from, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.is_open() || !write_durably(to, bytes)) {
      error = "cannot copy " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
      std::error_code ec;
      for (const char* s : {"", "-wal"}) fs::remove(target.string() + s, ec);
      return {};
    }
  }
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
  // This comes after the interrupted move is finished: a log whose database had already been
  // renamed would otherwise look orphaned and get a name of its own, apart from its database.
  if (!present(db) && has_content(db.string() + "-wal")) {
    std::string error;
    const fs::path target = move_aside(db, "orphan", error);
    if (!target.empty()) kept.push_back("a save log without its database was kept as " + target.string() + "-wal");
  }
  return kept;
}

}  // namespace eng::store_files
