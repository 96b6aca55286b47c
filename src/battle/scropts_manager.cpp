/*
 * Runs a battle from the player's side. Each Update copies the order flags from the Attackordefend
 * on the same object, finds the six armies again and carries out the order by switching behaviours
 * on units and formations on or off. The buttons change the time scale, open panels or start a
 * bought boost, which runs on as a sequence. A won battle is written through UnlockNextLevel,
 * LoadAdd or LastScene; they share one flag, so only the first of them to run records the win.
 */
#include "battle/scropts_manager.h"

#include <algorithm>

#include <charconv>
#include <limits>
#include <type_traits>

#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/scene_index.h"
#include "base/tags.h"
#include "base/unit_lists.h"
#include "base/unit_roles.h"
#include "battle/attackordefend.h"
#include "battle/battle_decided.h"
#include "battle/battle_panels.h"
#include "battle/enemy_resource_systeme.h"
#include "battle/level_records.h"
#include "battle/stars_display.h"

namespace sl {

namespace {

constexpr float kDoubleSpeedSeconds = 15;
constexpr float kDoubleIncomeSeconds = 10;
const eng::Vec3 kDragonEntry{-15, 10, 0};

// Switches one role's behaviour on every unit of a list; a cleared target makes the
// fighter look for a new one when it is switched on again.
template <class Role>
void SwitchUnits(const eng::World& w, const UnitList& units, bool on, bool clearTarget = false) {
  // A handle whose unit is gone, or a unit without this role, is passed over.
  for (eng::ObjectHandle h : units) {
    auto* unit = w.get(h);
    auto* role = unit ? unit->get<Role>() : nullptr;
    if (!role) continue;
    // Checked at compile time, so roles without ClearAttackTarget can use this template as well;
    // for them `clearTarget` has no effect.
    if constexpr (std::is_base_of_v<SwitchableAttack, Role>) {
      if (clearTarget) role->ClearAttackTarget();
    }
    role->enabled = on;
  }
}

// The formation controllers of one kind on the match manager object.
template <class Formation>
void SwitchFormations(eng::GameObject& manager, bool on) {
  manager.for_each_component<Formation>([on](Formation& f) { f.enabled = on; });
}

}  // namespace

// "+150 " gives 150, while "12a", an empty text and 40000 (above 32767) all give 0.
int ParseReward(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  // from_chars accepts no plus sign, so one is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character that is no digit; only an end at the end of
  // the text means that all of it was a number.
  if (text.empty() || err != std::errc{} || end != text.data() + text.size()) return 0;
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) return 0;
  return int(value);
}

void ScroptsManager::Awake() {
  // Read here because MedalToGive, called from Start, picks the medal by it.
  if (const auto* prefs = world().service<PrefsStore>()) difficulty = prefs->GetFloat(keys::kDifficulty);
}

void ScroptsManager::Start() {
  coins = FindTagged(world(), tags::kCoinsPanel);
  energy = FindTagged(world(), tags::kEnergyPanel);
  gems = FindTagged(world(), tags::kGemsPanel);
  // Retry loads the scene without setting the time scale, so this is where a battle retried from a
  // pause gets its normal speed.
  world().set_time_scale(1);
  MedalToGive();
}

void ScroptsManager::Update() {
  const eng::World& w = world();
  cm = links.FindMap(w);
  if (const auto* prefs = w.service<PrefsStore>()) currentEnergy = prefs->GetInt(keys::kEnergy);
  setMaxEnergy();
  Reward = ParseReward(ReadLabelText(world(), txt));
  eng::GameObject* drag = w.find_with_tag(tags::kDragon);
  // Goes back to an empty handle once the dragon is gone, which lets ActivateDragon place another.
  drago = drag ? drag->handle() : eng::ObjectHandle{};
  if (const auto* flags = object().get<Attackordefend>()) {
    organisedattack = flags->organisedAttack;
    attack = flags->attack;
    defend = flags->defend;
  }
  // The armies are found before the order is applied, so a fighter raised since the last frame
  // obeys in this one.
  RefindArmies(w, {bowmans, swordmans, Gshieldmans, badbowmans, badswordmans, Bshieldmans});

  // Two flags or none: no order, everything keeps its state.
  if (attack && !defend && !organisedattack) Attack();
  else if (defend && !attack && !organisedattack) Defend();
  else if (organisedattack && !attack && !defend) OrganisedAttack();
}

// --- orders ---

void ScroptsManager::Attack() {
  // Update calls the order again on each frame it stands, so a unit or formation switched by other
  // code is set back on the next one.
  ActivateBowmans();
  ActivateSwordmans();
  ActivateGShieldmans();
  SwitchFormations<DefenceFormation>(object(), false);
  SwitchFormations<OrganisedAttackFormation>(object(), false);
}

void ScroptsManager::Defend() {
  // All three player armies lose their own attack here, and the defence formations are switched on
  // in its place.
  DeactivateGShieldmans();
  DeactivateBowmans();
  DeactivateSwordmans();
  SwitchFormations<DefenceFormation>(object(), true);
  SwitchFormations<OrganisedAttackFormation>(object(), false);
}

void ScroptsManager::OrganisedAttack() {
  // Only the swordsmen keep their own attack in this order; archers and shield fighters are
  // switched off while the organised formations are on.
  DeactivateGShieldmans();
  DeactivateBowmans();
  ActivateSwordmans();
  SwitchFormations<DefenceFormation>(object(), false);
  SwitchFormations<OrganisedAttackFormation>(object(), true);
}

void ScroptsManager::ActivateBowmans() {
  SwitchUnits<PlayerBowAttack>(world(), bowmans, true);
  SwitchUnits<PlayerBowShot>(world(), bowmans, true);
}

void ScroptsManager::DeactivateBowmans() {
  // The target is cleared on the attack role; the shot role is only switched off.
  SwitchUnits<PlayerBowAttack>(world(), bowmans, false, true);
  SwitchUnits<PlayerBowShot>(world(), bowmans, false);
}

void ScroptsManager::ActivateSwordmans() { SwitchUnits<PlayerMeleeAttack>(world(), swordmans, true); }
void ScroptsManager::DeactivateSwordmans() { SwitchUnits<PlayerMeleeAttack>(world(), swordmans, false, true); }
void ScroptsManager::ActivateGShieldmans() { SwitchUnits<PlayerMeleeAttack>(world(), Gshieldmans, true); }
// No target is cleared here or in DeactivateBShieldmans, unlike for the swordsmen: shield fighters
// keep the one they had.
void ScroptsManager::DeactivateGShieldmans() { SwitchUnits<PlayerMeleeAttack>(world(), Gshieldmans, false); }

void ScroptsManager::ActivateBadbowmans() {
  SwitchUnits<EnemyBowAttack>(world(), badbowmans, true);
  SwitchUnits<EnemyBowShot>(world(), badbowmans, true);
}

// The archers keep shooting from where they stand.
void ScroptsManager::DeactivateBadbowmans() { SwitchUnits<EnemyBowAttack>(world(), badbowmans, false, true); }

void ScroptsManager::ActivateBadswordmans() { SwitchUnits<EnemyMeleeAttack>(world(), badswordmans, true); }
void ScroptsManager::DeactivateBadswordmans() { SwitchUnits<EnemyMeleeAttack>(world(), badswordmans, false, true); }
void ScroptsManager::ActivateBShieldmans() { SwitchUnits<EnemyMeleeAttack>(world(), Bshieldmans, true); }
void ScroptsManager::DeactivateBShieldmans() { SwitchUnits<EnemyMeleeAttack>(world(), Bshieldmans, false); }

// --- buttons and powers ---

bool ScroptsManager::ActivateDragon(const eng::Template& dragonTemplate) {
  // Looked up now as well: a dragon placed earlier in this frame, or while this
  // behaviour is off, already counts.
  if (world().get(drago) || world().find_with_tag(tags::kDragon)) {
    world().log("there is one");
    return false;
  }
  if (!dragonTemplate) return false;
  // Stored at once, so a second call in the same frame finds this dragon without waiting for
  // Update.
  drago = world().instantiate(dragonTemplate, kDragonEntry).handle();
  return true;
}

void ScroptsManager::Pause() {
  // With no panel to resume from, a pause would lock the player out.
  if (!world().get(PauseMenu)) return;
  ShowPanel(world(), PauseMenu);
  world().set_time_scale(0);
}

void ScroptsManager::resume() {
  world().set_time_scale(1);
  HidePanel(world(), PauseMenu);
}

void ScroptsManager::QuitParty() {
  // A quit from the pause menu comes at time scale 0, so normal speed is restored before the map
  // loads.
  world().set_time_scale(1);
  world().load_scene(kMapScene);
}

void ScroptsManager::Retry() {
  world().load_scene(world().active_scene());
  // The cap is read again so that the refill uses the stored value of this moment, not the copy
  // from the last Update. With a cap of 24, 10 energy becomes 24 and 30 stays 30.
  setMaxEnergy();
  // Filled to the cap, never lowered.
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetInt(keys::kEnergy, std::max(prefs->GetInt(keys::kEnergy), maxEnergy));
}

void ScroptsManager::SpeedUpTime() {
  if (BattleDecided(world())) return;
  const auto* prefs = world().service<PrefsStore>();
  // SUT relies on this test: it uses the store and takes one item without checking either. SURS
  // relies on the same test in SpeedUpResourceSysteme.
  if (prefs && prefs->GetInt(keys::kDoubleTime) > 0) StartSequence(SUT());
  else OpenCoinShop();
}

void ScroptsManager::SpeedUpResourceSysteme() {
  if (BattleDecided(world())) return;
  const auto* prefs = world().service<PrefsStore>();
  if (prefs && prefs->GetInt(keys::kDoubleResources) > 0) StartSequence(SURS());
  else OpenCoinShop();
}

void ScroptsManager::setMaxEnergy() {
  const auto* prefs = world().service<PrefsStore>();
  // Without a store the cap falls back to 24, the field's starting value.
  maxEnergy = prefs ? EnergyCap(*prefs) : 24;
}

void ScroptsManager::OpenCoinShop() {
  if (OpenShopPanel(world(), coins)) world().set_time_scale(0);
}

// --- outcome and rewards ---

void ScroptsManager::MedalToGive() { medal = MedalFor(difficulty, medal); }

float ScroptsManager::BattleTime() const {
  const auto* clock = world().find_first<EnemyResourceSysteme>();
  return clock ? clock->timer : 0.0f;
}

// The first caller gets true and the later ones false. If the label is gone, Reward keeps the last
// value read.
bool ScroptsManager::TakeWinRecord() {
  if (winRecorded_) return false;
  winRecorded_ = true;
  // The label as it reads now, also when this behaviour no longer runs its frames.
  if (world().get(txt)) Reward = ParseReward(ReadLabelText(world(), txt));
  return true;
}

void ScroptsManager::UnlockNextLevel() {
  auto* prefs = world().service<PrefsStore>();
  // The store is tested first: without one, the win is not marked as recorded.
  if (!prefs || !TakeWinRecord()) return;
  // Looked up now: the per-frame copy stops once the organised attack stands.
  bool map = bool(links.FindMap(world()));
  RecordWin(*prefs, {medal, levelIndex, _XP, Reward, BattleTime()}, map, 1);
}

void ScroptsManager::LoadAdd() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs || !TakeWinRecord()) return;
  bool map = bool(links.FindMap(world()));
  // Factor 2 doubles the coins: with no map controller, a reward of 50 pays 100.
  RecordWin(*prefs, {medal, levelIndex, _XP, Reward, BattleTime()}, map, 2);
  // The win panel is gone by now; the map says what the advert earned.
  prefs->SetInt(keys::kDoubledCoinsNotice, Reward * 2);
}

void ScroptsManager::LastScene() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs || !TakeWinRecord()) return;
  // False comes back only for a gold win whose time is no record, so other medals log nothing.
  if (!RecordLastWin(*prefs, {medal, levelIndex, _XP, Reward, BattleTime()})) world().log("Not true");
}

void ScroptsManager::Keeptrack(const std::string& medallion) {
  if (auto* prefs = world().service<PrefsStore>()) KeepTrack(*prefs, levelIndex, medallion, medal);
}

void ScroptsManager::RewardedGems() {
  // With no store or no hook set in `links`, nothing is granted; the same holds for the coins.
  if (auto* prefs = world().service<PrefsStore>(); prefs && links.grantGems) links.grantGems(*prefs);
}

void ScroptsManager::RewardedCoins() {
  if (auto* prefs = world().service<PrefsStore>(); prefs && links.grantCoins) links.grantCoins(*prefs);
}

void ScroptsManager::RewardedEnergy() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  // Both values are refreshed before the hook gets them, since the copies from Update can be a
  // frame old or older.
  currentEnergy = prefs->GetInt(keys::kEnergy);
  setMaxEnergy();
  if (links.grantEnergy) links.grantEnergy(*prefs, inMap, currentEnergy, maxEnergy);
}

eng::Sequence ScroptsManager::SUT() {
  auto* prefs = world().service<PrefsStore>();
  // The item is spent before the wait, so leaving the battle early does not give it back.
  prefs->SetInt(keys::kDoubleTime, prefs->GetInt(keys::kDoubleTime) - 1);
  world().set_time_scale(2);
  // The wait is in real time: at double speed 15 seconds cover 30 of battle time, and seconds
  // spent in a pause count too.
  co_await eng::WaitForSecondsRealtime(kDoubleSpeedSeconds);
  // Only the boost's own speed goes back to normal: a pause, an open shop or the end
  // freeze keeps the battle stopped.
  if (world().time_scale() == 2) world().set_time_scale(1);
}

eng::Sequence ScroptsManager::SURS() {
  auto* prefs = world().service<PrefsStore>();
  prefs->SetInt(keys::kDoubleResources, prefs->GetInt(keys::kDoubleResources) - 1);
  // The factor goes back on the same resource it was put on.
  auto* stars = world().find_first<StarsDisplay>();
  // A handle is kept across the wait, not the pointer, because the display may be destroyed in
  // those 10 seconds; it is looked up again afterwards.
  eng::ObjectHandle label = stars ? stars->object().handle() : eng::ObjectHandle{};
  if (stars) stars->SetresourceSpeed(2);
  co_await eng::WaitForSecondsRealtime(kDoubleIncomeSeconds);
  if (auto* o = world().get(label))
    if (auto* s = o->get<StarsDisplay>()) s->SetresourceSpeed(0.5f);
}

}  // namespace sl
