#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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

  // `database` is the store's open connection (not owned); null: in memory. A
  // table that cannot be made or written leaves the boards in memory for the run,
  // starting from what the file holds (submissions are fire-and-forget). A table of
  // an earlier version, with a row per submission, is brought down to one row per
  // board and player, its lowest score above 0.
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
  void load(sqlite3* database);
  sqlite3* db_ = nullptr;
  bool owned_ = false;
  bool on_disk_ = false;
  std::string player_;
  std::map<std::string, int32_t, std::less<>> best_;  // each board's lowest, any player
  std::map<std::string, int32_t, std::less<>> own_;   // this player's row on each board
  std::map<std::string, int64_t, std::less<>> count_;
};

}  // namespace eng
