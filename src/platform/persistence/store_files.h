#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// The files of one store on disk: the database, its write-ahead log and the log's
// index. They belong together: a log holds the newest commits of its database and
// means nothing beside another one, so they are only ever moved as a set.
namespace store_files {

inline constexpr const char* kSuffixes[] = {"", "-wal", "-shm"};

// SQLite silently drops a log that it cannot pair with a database file, so a file
// that is plainly not a database is recognised before SQLite opens it.
bool plainly_not_a_database(const std::filesystem::path& db);

// Keeps the set under "<db>.<label>-<time>" (never deleting anything) and returns
// that name, or empty with `error` set. The target is written down first, so a
// kill between the renames is finished by recover() at the next start.
std::filesystem::path move_aside(const std::filesystem::path& db, const std::string& label, std::string& error);

// Finishes a move-aside that a kill interrupted, then keeps a log whose database
// is missing aside under its own name instead of letting SQLite delete it.
// Returns one line for the player per file kept, empty when nothing was found.
std::vector<std::string> recover(const std::filesystem::path& db);

// True when the file exists and is longer than zero bytes.
bool has_content(const std::filesystem::path& file);

// Why SQLite would not read every commit of the database's log (a damaged
// header, a damaged frame with commits of the same log after it, a frame that
// belongs to no log), or empty when it would. SQLite reads a log only up to its
// first bad frame and then writes over the rest, so a damaged log must be kept
// before the store is written.
std::string log_damage(const std::filesystem::path& db);

// Copies the database and its log to "<db>.<label>-<time>" and "...-wal", each
// written through to the disk; returns the name, or empty with `error` set (and
// no partial copy left).
std::filesystem::path copy_aside(const std::filesystem::path& db, const std::string& label, std::string& error);

}  // namespace store_files
}  // namespace eng
