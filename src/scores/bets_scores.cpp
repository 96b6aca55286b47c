#include "scores/bets_scores.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "battle/level_records.h"
#include "battle/span.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "scores/leaderboard_services.h"

namespace sl {

std::optional<int> ScoreOf(float seconds) {
  if (!std::isfinite(seconds)) return std::nullopt;
  const double whole = std::nearbyint(double(seconds));  // the default rounding: a half to the even neighbour
  // A board takes no score of 0 or less: the lowest is the best and is kept for good.
  if (whole < 1 || whole > double(std::numeric_limits<int32_t>::max())) return std::nullopt;
  return int(whole);
}

void BetsScores::Start() {
  if (const PrefsStore* prefs = world().service<PrefsStore>()) {
    for (int n = 1; n <= kLevels; ++n) {
      // A stored time that is no record (not a number, not above 0, a day or more)
      // shows, sums and submits as none.
      normal[size_t(n - 1)] = RecordedBestTime(prefs->GetFloat(LevelKeyFor(keys::kBestTime, n, keys::kNormalMode)));
      insane[size_t(n - 1)] = RecordedBestTime(prefs->GetFloat(LevelKeyFor(keys::kBestTime, n, keys::kInsaneMode)));
    }
  }
  Total();
  SubmitHighestScore();
}

// Clears both sums first, so calling it again does not count the times twice.
void BetsScores::Total() {
  norm = 0;
  insan = 0;
  for (float t : normal) norm += t;
  for (float t : insane) insan += t;
}

void BetsScores::SubmitHighestScore() {
  LeaderboardServices* board = LeaderboardServices::instance;
  if (!board) return;
  // A mode's total counts once its final level has a record.
  if (normal.back() != 0)
    if (auto score = ScoreOf(norm)) board->SubmitScoreToLeaderboard(*score);
  if (insane.back() != 0)
    if (auto score = ScoreOf(insan)) board->SubmitScoreToLeaderBoard2(*score);
}

void BetsScores::Update() {
  TotalsTextNormal();
  TotalsTextInsane();
  ParseNormalTxt();
  ParseInsaneTxt();
}

void BetsScores::TotalsTextNormal() { WriteLabelText(world(), nor, FormatHoursMinutesSeconds(norm)); }
void BetsScores::TotalsTextInsane() { WriteLabelText(world(), ins, FormatHoursMinutesSeconds(insan)); }

// Stops at the shorter of the two lists, so a scene with fewer labels than levels is fine.
void BetsScores::ParseNormalTxt() {
  for (size_t i = 0; i < txtsNormal.size() && i < normal.size(); ++i)
    WriteLabelText(world(), txtsNormal[i], FormatMinutesSeconds(normal[i]));
}

void BetsScores::ParseInsaneTxt() {
  for (size_t i = 0; i < txtsInsane.size() && i < insane.size(); ++i)
    WriteLabelText(world(), txtsInsane[i], FormatMinutesSeconds(insane[i]));
}

void BetsScores::OpenWindow() {
  if (auto* o = world().get(bestScores)) o->SetActive(true);
  if (auto* o = world().get(canvas)) o->SetActive(false);
}

void BetsScores::CloseWindow() {
  if (auto* o = world().get(bestScores)) o->SetActive(false);
  if (auto* o = world().get(canvas)) o->SetActive(true);
}

}  // namespace sl
