/*
 * Records what it is asked and queues events through the base class, so a test sees each call at
 * once.
 */
#include "platform/services/scripted_advert_service.h"

namespace eng {

void ScriptedAdvertService::Initialize(std::string_view gameId, bool testMode) {
  ++initializations;
  game_id = std::string(gameId);
  test_mode = testMode;
}

bool ScriptedAdvertService::IsReady(std::string_view placement) const { return ready.count(placement) > 0; }

void ScriptedAdvertService::Show(std::string_view placement) {
  shown.emplace_back(placement);
  QueueStarted(placement);
}

// The shown list is kept, so a second call ends the same advert again; with nothing shown it does
// nothing.
void ScriptedAdvertService::Finish(AdvertResult result) {
  if (!shown.empty()) QueueFinished(shown.back(), result);
}

}  // namespace eng
