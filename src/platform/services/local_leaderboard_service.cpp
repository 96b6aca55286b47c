#include "platform/services/local_leaderboard_service.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

namespace eng {

namespace {

constexpr const char* kBoardTable =
    "CREATE TABLE IF NOT EXISTS leaderboard_scores ("
    " id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT NULL,"
    " player TEXT NOT NULL DEFAULT 'local')";

// An earlier version kept a row per submission, with no player: each board's rows
// become the local player's one row, its lowest score above 0 (a score of 0 or less
// is no time, and as the lowest it would have stayed the best for good).
constexpr const char* kOneRowPerPlayer =
    "DELETE FROM leaderboard_scores WHERE score <= 0 OR EXISTS ("
    " SELECT 1 FROM leaderboard_scores AS kept WHERE kept.board = leaderboard_scores.board"
    " AND kept.player = leaderboard_scores.player AND kept.score > 0"
    " AND (kept.score < leaderboard_scores.score"
    " OR (kept.score = leaderboard_scores.score AND kept.id < leaderboard_scores.id)));"
    "CREATE UNIQUE INDEX leaderboard_one_row ON leaderboard_scores(board, player)";

bool BoardSql(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Whether the query's first column of its first row is above 0.
bool BoardQueryHolds(sqlite3* db, const char* query) {
  if (!db) return false;
  sqlite3_stmt* q = nullptr;
  bool yes = sqlite3_prepare_v2(db, query, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW &&
             sqlite3_column_int64(q, 0) > 0;
  sqlite3_finalize(q);
  return yes;
}

// Makes or brings up the table in one step: all of it or, on failure, none of it.
bool PrepareBoardTable(sqlite3* db) {
  if (!BoardSql(db, "SAVEPOINT leaderboard_table")) return false;
  bool ok = BoardSql(db, kBoardTable);
  if (ok && !BoardQueryHolds(db, "SELECT count(*) FROM pragma_table_info('leaderboard_scores') WHERE name = 'player'"))
    ok = BoardSql(db, "ALTER TABLE leaderboard_scores ADD COLUMN player TEXT NOT NULL DEFAULT 'local'");
  if (ok && !BoardQueryHolds(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'leaderboard_one_row'"))
    ok = BoardSql(db, kOneRowPerPlayer);
  if (!ok) BoardSql(db, "ROLLBACK TO leaderboard_table");
  return BoardSql(db, "RELEASE leaderboard_table") && ok;
}

}  // namespace

LocalLeaderboardService::LocalLeaderboardService(std::function<sqlite3*()> connection, std::string player)
    : connection_(std::move(connection)), player_(std::move(player)) {
  Connect();
}

LocalLeaderboardService::LocalLeaderboardService(sqlite3* database, std::string player)
    : LocalLeaderboardService(database ? std::function<sqlite3*()>([database] { return database; })
                                       : std::function<sqlite3*()>(),
                              std::move(player)) {}

LocalLeaderboardService::~LocalLeaderboardService() = default;

sqlite3* LocalLeaderboardService::Connect() const {
  sqlite3* db = connection_ ? connection_() : nullptr;
  if (db && db != connected_) {
    // A connection not met before (at start, or the store's file opened again):
    // its table is made or brought up, and what it holds counts.
    connected_ = db;
    on_disk_ = PrepareBoardTable(db);
    if (!on_disk_) std::fprintf(stderr, "siegeline: leaderboards kept in memory for now (%s)\n", sqlite3_errmsg(db));
    Load(db);
  }
  return db;
}

void LocalLeaderboardService::Load(sqlite3* database) const {
  sqlite3_stmt* q = nullptr;
  // A table of an earlier version has no player: all its rows are this player's.
  const bool players =
      BoardQueryHolds(database, "SELECT count(*) FROM pragma_table_info('leaderboard_scores') WHERE name = 'player'");
  const char* query = players ? "SELECT board, MIN(score), MIN(CASE WHEN player = ?1 THEN score END)"
                                " FROM leaderboard_scores WHERE score > 0 GROUP BY board"
                              : "SELECT board, MIN(score), MIN(score) FROM leaderboard_scores WHERE score > 0 GROUP BY board";
  if (sqlite3_prepare_v2(database, query, -1, &q, nullptr) != SQLITE_OK) return;
  if (players) sqlite3_bind_text(q, 1, player_.data(), int(player_.size()), SQLITE_TRANSIENT);
  auto lower = [](std::map<std::string, int32_t, std::less<>>& into, const char* board, int32_t score) {
    auto [it, fresh] = into.emplace(board, score);
    if (!fresh && score < it->second) it->second = score;
  };
  while (sqlite3_step(q) == SQLITE_ROW) {
    const auto* board = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (!board) continue;
    lower(best_, board, int32_t(sqlite3_column_int64(q, 1)));
    if (sqlite3_column_type(q, 2) != SQLITE_NULL) lower(own_, board, int32_t(sqlite3_column_int64(q, 2)));
  }
  sqlite3_finalize(q);
}

void LocalLeaderboardService::SubmitScore(std::string_view board, int32_t score) {
  // A time of 0 or less is no time; as the lowest it would be the best for good.
  if (score <= 0) return;
  sqlite3* db = Connect();
  ++count_[std::string(board)];
  auto own = own_.find(board);
  const bool better = own == own_.end() || score < own->second;
  if (better) {
    own_[std::string(board)] = score;
    auto b = best_.find(board);
    if (b == best_.end()) best_.emplace(std::string(board), score);
    else if (score < b->second) b->second = score;
    unkept_.emplace(board);
  }
  // No better than the player's row, and every row kept: the table stays as it is.
  if (unkept_.empty() || !db) return;
  // Made or brought up again: the file may have been begun afresh since.
  on_disk_ = PrepareBoardTable(db);
  for (auto it = unkept_.begin(); on_disk_ && it != unkept_.end();) {
    if (!KeepRow(db, *it, own_[*it])) break;
    it = unkept_.erase(it);
  }
  if (better && unkept_.count(board))
    std::fprintf(stderr, "siegeline: a score was not kept for now: %s\n", sqlite3_errmsg(db));
}

bool LocalLeaderboardService::KeepRow(sqlite3* db, std::string_view board, int32_t score) const {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db,
                         "INSERT INTO leaderboard_scores(board, player, score) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(board, player) DO UPDATE SET score = excluded.score"
                         " WHERE excluded.score < score",
                         -1, &q, nullptr) != SQLITE_OK)
    return false;
  sqlite3_bind_text(q, 1, board.data(), int(board.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(q, 2, player_.data(), int(player_.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(q, 3, score);
  const bool kept = sqlite3_step(q) == SQLITE_DONE;
  sqlite3_finalize(q);
  return kept;
}

std::optional<int32_t> LocalLeaderboardService::Best(std::string_view board) const {
  Connect();
  auto b = best_.find(board);
  if (b == best_.end()) return std::nullopt;
  return b->second;
}

int64_t LocalLeaderboardService::Submissions(std::string_view board) const {
  auto c = count_.find(board);
  return c == count_.end() ? 0 : c->second;
}

}  // namespace eng
