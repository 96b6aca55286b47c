/*
 * Polls the leaderboard service each frame and rewrites the label, showing the dash both without a
 * service and without a best score.
 */
#include "scores/board_best.h"

#include "base/hud_text.h"
#include "battle/span.h"
#include "platform/core/world.h"
#include "platform/services/leaderboard_service.h"

namespace sl {

void BoardBest::Update() {
  const auto* client = world().service<eng::LeaderboardService>();
  const auto best = client ? client->Best(board) : std::nullopt;
  WriteLabelText(world(), label, best ? FormatHoursMinutesSeconds(double(*best)) : "--");
}

}  // namespace sl
