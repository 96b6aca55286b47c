#include "platform/services/local_advert_service.h"

#include "platform/core/world.h"
#include "platform/services/advert_card.h"

namespace eng {

bool LocalAdvertService::Known(std::string_view placement) const {
  return placement == kRewardedPlacement || (placement == kInterstitialPlacement && test_mode_);
}

void LocalAdvertService::Initialize(std::string_view gameId, bool testMode) {
  if (gameId.empty()) {
    QueueError("no advert game id");
    return;
  }
  // The first initialisation fixes the id; later ones only hear the placements again.
  if (!initialized_) {
    initialized_ = true;
    game_id_ = std::string(gameId);
    test_mode_ = testMode;
  }
  if (test_mode_) QueueReady(kInterstitialPlacement);
  QueueReady(kRewardedPlacement);
}

bool LocalAdvertService::IsReady(std::string_view placement) const {
  return initialized_ && !showing() && Known(placement);
}

void LocalAdvertService::Show(std::string_view placement) {
  if (!IsReady(placement)) {
    QueueError(std::string(placement) + " is not ready");
    QueueFinished(placement, AdvertResult::Failed);
    return;
  }
  placement_ = std::string(placement);
  AdvertCard& card = BuildAdvertCard(world_, placement, test_mode_, look_, [this](AdvertResult result) {
    card_ = {};
    QueueFinished(placement_, result);
  });
  card_ = card.object().handle();
  QueueStarted(placement);
}

void LocalAdvertService::Advance(World& world) {
  // A card removed by anything but its own end (the world going) fails the advert.
  if (!card_.is_null() && !world.get(card_)) {
    card_ = {};
    QueueFinished(placement_, AdvertResult::Failed);
  }
}

}  // namespace eng
