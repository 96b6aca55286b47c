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

// Leaderboards kept on this machine: every submitted score is a row of its own
// table in the store's database file, and a board's best is its lowest score.
// Without a file (a store in memory) the rows live in memory for the run.
class LocalLeaderboardService : public LeaderboardService {
 public:
  // `database` is the store's open connection (not owned); null: in memory. A
  // table that cannot be made or written leaves the boards in memory for the run
  // (submissions are fire-and-forget).
  explicit LocalLeaderboardService(sqlite3* database = nullptr);
  ~LocalLeaderboardService() override;
  LocalLeaderboardService(const LocalLeaderboardService&) = delete;
  LocalLeaderboardService& operator=(const LocalLeaderboardService&) = delete;

  void SubmitScore(std::string_view board, int32_t score) override;
  std::optional<int32_t> Best(std::string_view board) const override;
  // Rows submitted to the board, kept ones included.
  int64_t Submissions(std::string_view board) const;
  bool on_disk() const { return on_disk_; }

 private:
  void load();
  sqlite3* db_ = nullptr;
  bool owned_ = false;
  bool on_disk_ = false;
  std::map<std::string, int32_t, std::less<>> best_;
  std::map<std::string, int64_t, std::less<>> count_;
};

}  // namespace eng
