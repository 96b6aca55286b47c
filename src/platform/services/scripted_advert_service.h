#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/services/advert_service.h"

namespace eng {

// An advert service for tests: the test says which placements are ready and how
// each shown advert ends. Events still arrive at the next poll, as from the real one.
class ScriptedAdvertService : public AdvertService {
 public:
  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement) override;

  std::set<std::string, std::less<>> ready;
  std::vector<std::string> shown;
  int initializations = 0;
  std::string game_id;
  bool test_mode = false;

  // Ends the last shown advert (or the given placement).
  void Finish(AdvertResult result);
  void Finish(std::string_view placement, AdvertResult result) { QueueFinished(placement, result); }
  void Error(std::string_view message) { QueueError(message); }
  void Ready(std::string_view placement) { QueueReady(placement); }
};

}  // namespace eng
