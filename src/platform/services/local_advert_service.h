#pragma once
#include <string>
#include <utility>

#include "platform/core/handle.h"
#include "platform/services/advert_card.h"
#include "platform/services/advert_service.h"

namespace eng {

// Adverts drawn inside the game: each one is an advert card (a persistent modal
// canvas) that plays for a few seconds of real time and can be skipped part way.
// One advert at a time. The rewarded placement is ready once the service is
// initialised; the interstitial only in test mode: a desktop has no advertiser, and a
// card nobody asked for would only interrupt the game after a battle.
class LocalAdvertService : public AdvertService {
 public:
  explicit LocalAdvertService(World& world, AdvertCardLook look = {}) : world_(world), look_(std::move(look)) {}

  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement) override;

  bool initialized() const { return initialized_; }
  bool showing() const { return !card_.is_null(); }
  const std::string& game_id() const { return game_id_; }
  bool test_mode() const { return test_mode_; }

 protected:
  void Advance(World& world) override;

 private:
  bool Known(std::string_view placement) const;
  World& world_;
  AdvertCardLook look_;
  bool initialized_ = false;
  bool test_mode_ = false;
  std::string game_id_;
  ObjectHandle card_;
  std::string placement_;
};

}  // namespace eng
