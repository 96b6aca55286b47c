#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// The game-services client's leaderboards: fire-and-forget submission of an
// integer score to a board, and the board's best (lowest) score so far.
class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;
  virtual void SubmitScore(std::string_view board, int32_t score) = 0;
  virtual std::optional<int32_t> Best(std::string_view board) const = 0;
};

}  // namespace eng
