/*
 * Keeps one live instance across scenes and passes each mode's score to its own board in the
 * settings. Submissions are dropped quietly when there is no leaderboard service.
 */
#include "scores/leaderboard_services.h"

#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/services/leaderboard_service.h"
#include "platform/services/settings.h"

namespace sl {

LeaderboardServices::~LeaderboardServices() {
  // A duplicate being removed must not clear the pointer to the instance that stays.
  if (instance == this) instance = nullptr;
}

void LeaderboardServices::Awake() { TestSingelton(); }

void LeaderboardServices::TestSingelton() {
  // An instance whose object is no longer alive does not count, so a new copy can take its place.
  if (instance && instance != this && instance->object().alive()) {
    world().destroy(object());
    return;
  }
  instance = this;
  world().set_persistent(object());
}

void LeaderboardServices::SubmitScoreToLeaderboard(int score) {
  if (auto* client = world().service<eng::LeaderboardService>())
    client->SubmitScore(eng::Settings().leaderboardNormalId, int32_t(score));
}

void LeaderboardServices::SubmitScoreToLeaderBoard2(int score) {
  if (auto* client = world().service<eng::LeaderboardService>())
    client->SubmitScore(eng::Settings().leaderboardInsaneId, int32_t(score));
}

}  // namespace sl
