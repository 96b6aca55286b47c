#pragma once
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/services/advert_service.h"

namespace sl {

// Advert control for one button or panel: shows interstitial and rewarded adverts
// and acts on how they end, by its own settings. It hears the advert service
// from its start until its object goes.
class AddManager : public eng::Behaviour, public eng::AdvertListener {
 public:
  eng::ObjectHandle cm;  // the scene's ClesanMap, found once before the first frame
  bool inMap{};          // set in the scene
  int currentEnergy = 0;
  int maxEnergy = 0;
  bool storeadd{};  // set in the scene: serves an offer panel
  bool gems = false, coins = false, energy = false;
  bool uWon{};  // set in the scene: belongs to the win panel of a battle
  eng::ObjectHandle sm;  // the scene's ScroptsManager
  std::string playStoreID, appStoreID;
  std::string interstitialAdd{eng::kInterstitialPlacement};
  std::string rewardedVideoAdd{eng::kRewardedPlacement};
  bool isTargetPlayStore = true;
  bool isTestAdd = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  void initializeAdvertisement();
  void PlayInterstitialAdd();
  void PlayrewardedVideoAdd();

  void OnAdvertReady(std::string_view placement) override;
  void OnAdvertError(std::string_view message) override;
  void OnAdvertStarted(std::string_view placement) override;
  void OnAdvertFinished(std::string_view placement, eng::AdvertResult result) override;
  bool Listening() const override;

 protected:
  void on_detach() override;

 private:
  // The per-frame reads, also done at once by the handlers and buttons: the
  // panel may be shown and tapped before this behaviour's first frame.
  void Refresh();
  void RestoreSound();
  void GrantMarkedReward();
  eng::AdvertService* service() const;
  eng::AdvertService* registered_ = nullptr;
  // The placement this instance is showing: it acts only on its own adverts, so
  // an offer panel's skipped advert never leaves the battle through the end panels.
  std::string showing_;
};

}  // namespace sl
