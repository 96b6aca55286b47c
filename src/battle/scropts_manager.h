#pragma once
#include <string>
#include <string_view>

#include "base/unit_lists.h"
#include "battle/battle_links.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace sl {

// The match manager: carries out the player's standing order on every frame, offers
// the enemy commander the same switches, and runs pause, quit, retry, the two bought
// boosts, the energy cap and the dragon's entry.
class ScroptsManager : public eng::Behaviour {
 public:
  std::string medal;  // set in the scene; chosen by the difficulty before the first frame
  float difficulty = 0;
  bool inMap{};  // set in the scene
  int currentEnergy = 0;
  int maxEnergy = 24;
  eng::ObjectHandle coins, energy, gems;
  eng::ObjectHandle cm;  // the object carrying the scene's map controller, or none
  eng::ObjectHandle txt;  // set in the scene: the reward label of the win panel
  int Reward = 0;
  int _XP{};  // set in the scene
  int levelIndex{};  // set in the scene
  UnitList bowmans, swordmans, Gshieldmans;
  UnitList badbowmans, badswordmans, Bshieldmans;
  eng::ObjectHandle PauseMenu;  // set in the scene
  eng::ObjectHandle drago;
  bool attack = false, defend = false, organisedattack = false;
  BattleLinks links;  // set in the scene

  void Awake() override;
  void Start() override;
  void Update() override;

  // The player's orders.
  void Attack();
  void Defend();
  void OrganisedAttack();
  void ActivateBowmans();
  void DeactivateBowmans();
  void ActivateSwordmans();
  void DeactivateSwordmans();
  void ActivateGShieldmans();
  void DeactivateGShieldmans();
  // The enemy commander's switches.
  void ActivateBadbowmans();
  void DeactivateBadbowmans();
  void ActivateBadswordmans();
  void DeactivateBadswordmans();
  void ActivateBShieldmans();
  void DeactivateBShieldmans();

  // True when it placed a dragon; the power is paid for only then.
  bool ActivateDragon(const eng::Template& dragonTemplate);
  void Pause();
  void resume();
  void QuitParty();
  void Retry();
  void SpeedUpTime();
  void SpeedUpResourceSysteme();
  void setMaxEnergy();

  // The outcome of a won battle.
  void MedalToGive();
  void UnlockNextLevel();
  void LastScene();
  void Keeptrack(const std::string& medallion);
  // The advert rewards.
  void LoadAdd();
  void RewardedGems();
  void RewardedCoins();
  void RewardedEnergy();

  eng::Sequence SUT();
  eng::Sequence SURS();

 private:
  // The coin shop and a pause; no pause when there is no panel to close it from.
  void OpenCoinShop();
  // The battle time of the enemy's clock, now; 0 without one.
  float BattleTime() const;
  // A battle's win is written once, whichever way the player leaves the panel.
  bool TakeWinRecord();
  bool winRecorded_ = false;
};

// The reward label's number: a decimal integer in the 16-bit signed range, else 0.
int ParseReward(std::string_view text);

}  // namespace sl
