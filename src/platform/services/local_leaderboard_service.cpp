#include "platform/services/local_leaderboard_service.h"

#include <sqlite3.h>

#include <cstdio>

namespace eng {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
    " id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT NULL)";

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

LocalLeaderboardService::LocalLeaderboardService(sqlite3* database) {
  if (database && Exec(database, kSchema)) {
    db_ = database;
    on_disk_ = true;
  } else {
    if (database) std::fprintf(stderr, "siegeline: leaderboards kept for this run only (%s)\n", sqlite3_errmsg(database));
    if (sqlite3_open(":memory:", &db_) == SQLITE_OK && Exec(db_, kSchema)) owned_ = true;
    else {
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  load();
}

LocalLeaderboardService::~LocalLeaderboardService() {
  if (owned_) sqlite3_close(db_);
}

void LocalLeaderboardService::load() {
  sqlite3_stmt* q = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, "SELECT board, MIN(score), COUNT(*) FROM leaderboard_scores WHERE score > 0 GROUP BY board", -1, &q,
                                 nullptr) != SQLITE_OK)
    return;
  while (sqlite3_step(q) == SQLITE_ROW) {
    const auto* board = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (!board) continue;
    best_[board] = int32_t(sqlite3_column_int64(q, 1));
    count_[board] = sqlite3_column_int64(q, 2);
  }
  sqlite3_finalize(q);
}

void LocalLeaderboardService::SubmitScore(std::string_view board, int32_t score) {
  // A time of 0 or less is no time; as the lowest it would be the best for good.
  if (score <= 0) return;
  auto b = best_.find(board);
  if (b == best_.end())
    best_.emplace(std::string(board), score);
  else if (score < b->second)
    b->second = score;
  ++count_[std::string(board)];
  sqlite3_stmt* q = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, "INSERT INTO leaderboard_scores(board, score) VALUES(?, ?)", -1, &q, nullptr) !=
                  SQLITE_OK)
    return;
  sqlite3_bind_text(q, 1, board.data(), int(board.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(q, 2, score);
  if (sqlite3_step(q) != SQLITE_DONE) std::fprintf(stderr, "siegeline: a score was not kept: %s\n", sqlite3_errmsg(db_));
  sqlite3_finalize(q);
}

std::optional<int32_t> LocalLeaderboardService::Best(std::string_view board) const {
  auto b = best_.find(board);
  if (b == best_.end()) return std::nullopt;
  return b->second;
}

int64_t LocalLeaderboardService::Submissions(std::string_view board) const {
  auto c = count_.find(board);
  return c == count_.end() ? 0 : c->second;
}

}  // namespace eng
