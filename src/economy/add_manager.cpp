/*
 * Shows adverts and turns each outcome into a step of the game: leaving the battle, unlocking the
 * next level or granting a marked reward. Start registers with the advert service, a Play method
 * notes its placement in showing_, and the start and finish callbacks act only on that placement.
 * Refresh renews the manager handle and the reward marks before an outcome is judged by them.
 */
#include "economy/add_manager.h"

#include <vector>

#include "base/prefs_keys.h"
#include "battle/scropts_manager.h"
#include "economy/clesan_map.h"
#include "economy/map_rewards.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/services/settings.h"

namespace sl {

namespace {

void SwitchSound(eng::World& w, bool on) {
  if (auto* camera = eng::main_camera(w))
    if (auto* ears = camera->object().get<eng::AudioListener>()) ears->set_enabled(on);
  std::vector<eng::AudioSource*> sources;
  w.find_all<eng::AudioSource>(sources);
  for (eng::AudioSource* s : sources) s->set_enabled(on);
}

}  // namespace

// Runs before Start, whose initializeAdvertisement picks one of these two ids.
void AddManager::Awake() {
  const eng::ServiceSettings& s = eng::Settings();
  playStoreID = s.advertPlayStoreId;
  appStoreID = s.advertAppStoreId;
  isTargetPlayStore = s.advertTargetPlayStore;
  isTestAdd = s.advertTestMode;
}

void AddManager::Start() {
  auto* map = world().find_first<ClesanMap>();
  cm = map ? map->object().handle() : eng::ObjectHandle{};
  // Registering comes before Initialize, so a callback made from inside it is already heard.
  if (auto* ads = service()) {
    ads->AddListener(*this);
    registered_ = ads;
  }
  initializeAdvertisement();
}

void AddManager::Update() { Refresh(); }

void AddManager::Refresh() {
  eng::World& w = world();
  auto* manager = w.find_first<ScroptsManager>();
  sm = manager ? manager->object().handle() : eng::ObjectHandle{};
  if (const auto* rewards = w.find_first<mapRewards>()) {
    gems = rewards->Getgems();
    coins = rewards->Getcoins();
    energy = rewards->Getenergy();
  } else {
    // With no mapRewards in the scene the marks drop, so an old one cannot be granted later.
    gems = coins = energy = false;
  }
  if (const auto* prefs = w.service<PrefsStore>()) {
    currentEnergy = prefs->GetInt(keys::kEnergy);
    maxEnergy = prefs->GetInt(keys::kMaxEnergy);
  }
}

eng::AdvertService* AddManager::service() const { return world().service<eng::AdvertService>(); }

void AddManager::initializeAdvertisement() {
  if (auto* ads = service()) ads->Initialize(isTargetPlayStore ? playStoreID : appStoreID, isTestAdd);
}

void AddManager::PlayInterstitialAdd() {
  Refresh();
  // The map is asked for first; its load waits for the end of the frame, so the
  // win is written while the battle still stands.
  if (auto* manager = world().get<ScroptsManager>(sm)) {
    manager->QuitParty();
    if (uWon) manager->UnlockNextLevel();
  }
  auto* ads = service();
  // The battle has been left by now, so an advert that is not ready is simply not shown.
  if (ads && ads->IsReady(interstitialAdd)) {
    // Set before Show, so a callback from within it already matches.
    showing_ = interstitialAdd;
    ads->Show(interstitialAdd);
  }
}

void AddManager::PlayrewardedVideoAdd() {
  auto* ads = service();
  if (ads && ads->IsReady(rewardedVideoAdd)) {
    showing_ = rewardedVideoAdd;
    ads->Show(rewardedVideoAdd);
  }
}

void AddManager::OnAdvertReady(std::string_view) {}
void AddManager::OnAdvertError(std::string_view) {}

void AddManager::OnAdvertStarted(std::string_view placement) {
  if (placement != showing_) return;
  std::vector<eng::AudioSource*> sources;
  world().find_all<eng::AudioSource>(sources);
  if (!sources.empty()) SwitchSound(world(), false);
}

void AddManager::RestoreSound() { SwitchSound(world(), true); }

void AddManager::OnAdvertFinished(std::string_view placement, eng::AdvertResult result) {
  // The empty check matters because an empty placement would otherwise equal an idle showing_.
  if (showing_.empty() || placement != showing_) return;
  // Cleared before acting, so a second finish call for the same advert stops at the check above.
  showing_.clear();
  Refresh();
  eng::World& w = world();
  auto* manager = w.get<ScroptsManager>(sm);
  const bool rewarded = placement == rewardedVideoAdd;
  switch (result) {
    case eng::AdvertResult::Finished:
      // The win panel's rewarded advert collects through the manager and then leaves. An
      // interstitial watched to its end falls to the last branch, as PlayInterstitialAdd has
      // already quit the battle.
      if (rewarded && uWon && !storeadd && manager && !w.find_first<ClesanMap>()) {
        manager->LoadAdd();
        manager->QuitParty();
      } else if (rewarded && !uWon) {
        RestoreSound();
        GrantMarkedReward();
      } else {
        RestoreSound();
      }
      break;
    case eng::AdvertResult::Skipped:
      if (uWon && manager) {
        manager->QuitParty();
        manager->UnlockNextLevel();
      } else if (gems || coins || energy) {
        RestoreSound();  // no reward; the marks stay
      } else if (manager) {
        manager->QuitParty();
      }
      break;
    case eng::AdvertResult::Failed:
      // An offer panel stays where it is when its advert fails.
      if (storeadd) break;
      // Only the win panel records a win; elsewhere a failed advert just leaves.
      if (rewarded && uWon) {
        if (manager) {
          manager->UnlockNextLevel();
          manager->QuitParty();
        }
      } else if (manager) {
        manager->QuitParty();
      }
      break;
  }
}

void AddManager::GrantMarkedReward() {
  eng::World& w = world();
  auto* manager = w.get<ScroptsManager>(sm);
  auto* map = w.find_first<ClesanMap>();
  // Only the first marked reward counts; it is granted through the chosen behaviour.
  bool granted = false;
  // The battle call has no null check of its own, so useBattle must imply a manager. With neither
  // target, granted stays false and the marks are kept for another try.
  auto through = [&](void (ScroptsManager::*battle)(), void (ClesanMap::*menu)(), bool useBattle) {
    if (useBattle) (manager->*battle)();
    else if (map) (map->*menu)();
    else return;
    granted = true;
  };
  // With gems and coins both marked, only gems are granted. Energy goes to the battle manager only
  // when there is no ClesanMap.
  if (gems) through(&ScroptsManager::RewardedGems, &ClesanMap::RewardedGems, inMap && manager);
  else if (coins) through(&ScroptsManager::RewardedCoins, &ClesanMap::RewardedCoins, inMap && manager);
  else if (energy) through(&ScroptsManager::RewardedEnergy, &ClesanMap::RewardedEnergy, inMap && manager && !map);
  if (!granted) return;
  // The marks must be cleared at their source too, or the next Refresh would copy them back and
  // the same reward could be granted again.
  if (auto* rewards = w.find_first<mapRewards>()) {
    rewards->Setgems(false);
    rewards->Setcoins(false);
    rewards->Setenergy(false);
  }
  gems = coins = energy = false;
}

bool AddManager::Listening() const { return !object().destroyed(); }

void AddManager::on_detach() {
  // Uses the service remembered by Start, so removal reaches the one that holds this listener; it
  // is null if none was found.
  if (registered_) registered_->RemoveListener(*this);
  registered_ = nullptr;
}

}  // namespace sl
