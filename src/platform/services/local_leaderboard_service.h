#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/leaderboard_service.h"

struct sqlite3;

namespace eng {

// Leaderboards kept on this machine, in a table of the store's database file: one
// row per board and player, holding that player's lowest (best) score, so a score
// submitted again leaves the table as it was. Without a file (a store in memory)
// the boards live in memory for the run.
class LocalLeaderboardService : public LeaderboardService {
 public:
  static constexpr const char* kLocalPlayer = "local";

  // The store's connection of the moment (not owned; the store may open its file
  // again, for writing, during the run), asked at each write; null: in memory. A
  // table that cannot be made or written leaves the new best in memory until a
  // later write can keep it, starting from what the file holds (submissions are
  // fire-and-forget). A table of an earlier version, with a row per submission, is
  // brought down to one row per board and player, its lowest score above 0.
  explicit LocalLeaderboardService(std::function<sqlite3*()> connection, std::string player = kLocalPlayer);
  // One connection for the service's life.
  explicit LocalLeaderboardService(sqlite3* database = nullptr, std::string player = kLocalPlayer);
  ~LocalLeaderboardService() override;
  LocalLeaderboardService(const LocalLeaderboardService&) = delete;
  LocalLeaderboardService& operator=(const LocalLeaderboardService&) = delete;

  void SubmitScore(std::string_view board, int32_t score) override;
  std::optional<int32_t> Best(std::string_view board) const override;
  // Scores submitted to the board in this run.
  int64_t Submissions(std::string_view board) const;
  bool on_disk() const { return on_disk_; }

 private:
  // The store's connection of now; one not met before is set up and read.
  sqlite3* Connect() const;
  void Load(sqlite3* database) const;
  bool KeepRow(sqlite3* db, std::string_view board, int32_t score) const;

  std::function<sqlite3*()> connection_;
  std::string player_;
  // Worked out again whenever the store's connection changes, also from a read.
  mutable sqlite3* connected_ = nullptr;
  mutable bool on_disk_ = false;
  mutable std::map<std::string, int32_t, std::less<>> best_;  // each board's lowest, any player
  mutable std::map<std::string, int32_t, std::less<>> own_;   // this player's row on each board
  std::set<std::string, std::less<>> unkept_;                 // boards whose row the file does not hold yet
  std::map<std::string, int64_t, std::less<>> count_;
};

}  // namespace eng
