/*
 * Turns presses on the column into single fighters paid for in stars, and legion calls into six
 * fighters for one stored charge. OnTap only records a press; Update follows it and spawns at the
 * remembered height once the release counts as a tap. Single deployments rely on the fighter count
 * and upgrade levels that Update caches, while legions count the units afresh. The token in
 * `defender` chooses the kind and is emptied by a successful deployment, so the next one needs a
 * new selection.
 */
#include "battle/defender_spawner.h"

#include <algorithm>

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/refusal_shake.h"
#include "base/tags.h"
#include "base/unit_lists.h"
#include "battle/battle_decided.h"
#include "battle/defenderbutton.h"
#include "battle/fight_optimisation.h"
#include "battle/stars_display.h"
#include "battle/timer.h"

namespace sl {

void DefenderSpawner::Start() {
  coins = FindTagged(world(), tags::kCoinsPanel);
  energy = FindTagged(world(), tags::kEnergyPanel);
  gems = FindTagged(world(), tags::kGemsPanel);
}

void DefenderSpawner::Update() {
  RefindTagged(world(), tags::kElectricLines, ElectricLines);
  // Without a counter in the scene the previous count and label stay in use.
  if (const auto* counter = world().find_first<FightOptimisation>()) {
    txt = counter->GetTxt();
    currentNumberOfFighters = counter->GetNumberOfFighters();
  }
  if (const auto* prefs = world().service<PrefsStore>()) {
    currentActifSword = prefs->GetInt(ModeKey(*prefs, keys::kSwordmanLevel));
    currentActifBow = prefs->GetInt(ModeKey(*prefs, keys::kBowmanLevel));
    currentActifShield = prefs->GetInt(ModeKey(*prefs, keys::kShieldmanLevel));
  }
  FollowPress();
}

// The height is tested at the press, not at the release: a press at -3.0 lies above the band and
// never begins.
void DefenderSpawner::OnTap() {
  eng::Vec2 squar = GetSquarClicked();
  if (squar.y < kGroundLow || squar.y > kGroundHigh) return;
  press_.Begin(world().input().pointer_pixels);
  pressedSquar_ = squar;
}

void DefenderSpawner::FollowPress() {
  if (press_.Follow(world().input(), world().viewport().height) == ColumnPress::Outcome::Tapped)
    SpawnDefender(pressedSquar_);
}

eng::Vec2 DefenderSpawner::GetSquarClicked() const {
  eng::Vec2 p;
  eng::World& w = world();
  // When the pointer cannot be converted, the height falls back to 0, which lies above
  // kGroundHigh, so OnTap ignores the press.
  if (!w.screen_to_world || !w.screen_to_world(w.input().pointer_pixels, p)) return {kColumnX, 0};
  return {kColumnX, p.y};
}

void DefenderSpawner::SpawnDefender(eng::Vec2 squar) {
  // A full army is refused before the stars are looked at, and the selection survives, so the same
  // kind can be tried again once there is room.
  if (currentNumberOfFighters >= maxFighter) {
    StartSequence(clignoton());
    PlayEffect(world(), clip::kRefused, kUnitEffectVolume);
    ShowRefusal(true);
    return;
  }
  // The star count is read once for all three kinds. With 3 stars a swordman passes (3 > 1) and a
  // bowman does not (3 > 3 fails).
  const auto* resource = world().find_first<StarsDisplay>();
  int shown = resource ? resource->GetStar() : 0;
  // In this order; a deployment clears the selection, so one tap places one fighter.
  if (!defender.is_null() && defender == swordman && shown > 1) Deploy(sword, currentActifSword, 2, squar);
  if (!defender.is_null() && defender == bowman && shown > 3) Deploy(bow, currentActifBow, 4, squar);
  if (!defender.is_null() && defender == shieldman && shown > 5) Deploy(shield, currentActifShield, 6, squar);
  // A chosen fighter the stars cannot pay for: the tap is refused, and heard so.
  if (!defender.is_null() && (defender == swordman || defender == bowman || defender == shieldman)) {
    // Also reached when the stars were enough but Deploy found no template, because the selection
    // is then still set.
    PlayEffect(world(), clip::kRefused, kUnitEffectVolume);
    ShowRefusal(false);
  }
}

void DefenderSpawner::ShowRefusal(bool armyFull) {
  // The counter shakes even with no kind selected; the buttons need a selection to be matched
  // against.
  if (armyFull) ShakeRefused(world(), txt);
  if (defender.is_null()) return;
  std::vector<Defenderbutton*> buttons;
  world().find_all(buttons);
  for (Defenderbutton* button : buttons)
    if (button->defenderToken == defender) ShakeRefused(world(), button->object().handle());
}

// Whatever can fail is checked before the unit is made, so a false return has spent no stars and
// kept the selection.
bool DefenderSpawner::Deploy(const std::vector<eng::Template>& list, int level, int cost, eng::Vec2 squar) {
  if (list.empty()) return false;
  // With three templates, level 5 uses index 2 and level -1 uses index 0. The empty check must
  // come first, since clamping to an upper bound of -1 is undefined.
  const eng::Template& t = list[size_t(std::clamp(level, 0, int(list.size()) - 1))];
  if (!t) return false;
  world().instantiate(t, {squar.x, squar.y, 0});
  if (auto* resource = world().find_first<StarsDisplay>()) resource->SpendStars(float(cost));
  if (auto* gauge = world().find_first<Timer>()) gauge->SetLevelTime(float(cost));
  defender = {};
  DeactiveElectricLines();
  return true;
}

void DefenderSpawner::DeactiveElectricLines() {
  for (eng::ObjectHandle line : ElectricLines) ShowHighlight(world(), line, false);
}

eng::Sequence DefenderSpawner::clignoton() {
  // Fourteen changes from red to white, each held for a few frames so the eye catches it.
  constexpr int kFramesPerChange = 4;
  // Even changes are red and odd ones white, so the last, number 13, leaves the label white after
  // 56 frames.
  for (int change = 0; change < 14; ++change) {
    TintLabel(world(), txt, change % 2 == 0 ? kRed : kWhite);
    for (int f = 0; f < kFramesPerChange; ++f) co_await eng::EndOfFrame();
  }
}

// --- legions ---

int DefenderSpawner::LiveFighters() const {
  return int(world().count_with_tag(tags::kSwordman) + world().count_with_tag(tags::kBowman) +
             world().count_with_tag(tags::kGShieldman));
}

// Returns null for an empty list or an unset template. The pointer refers into this object's own
// list, so it must not be kept across a change to that list.
const eng::Template* DefenderSpawner::TemplateOf(LegionKind kind) const {
  const std::vector<eng::Template>* list = &sword;
  int level = currentActifSword;
  if (kind == LegionKind::Bow) list = &bow, level = currentActifBow;
  if (kind == LegionKind::Shield) list = &shield, level = currentActifShield;
  if (list->empty()) return nullptr;
  const eng::Template& t = (*list)[size_t(std::clamp(level, 0, int(list->size()) - 1))];
  return t ? &t : nullptr;
}

void DefenderSpawner::Legion(std::string_view key, eng::ObjectHandle shop, const LegionKind (&kinds)[kLegionSize]) {
  if (BattleDecided(world())) return;
  auto* prefs = world().service<PrefsStore>();
  int charges = prefs ? prefs->GetInt(key) : 0;
  // Counted now, not at the last per-frame count: two presses in one frame would
  // otherwise both pass.
  bool room = LiveFighters() <= maxFighter - kLegionSize;
  if (!room || charges <= 0) {
    // A player who holds a charge was stopped by the full army, so the counter blinks. Without a
    // charge the shop is offered, even if the army is full too, and time stops only if its panel
    // opened.
    if (charges >= 1) StartSequence(clignoton());
    else if (OpenShopPanel(world(), shop)) world().set_time_scale(0);
    return;
  }
  if (spawners.size() < size_t(kLegionSize)) return;
  const eng::Template* chosen[kLegionSize];
  eng::Vec3 at[kLegionSize];
  // This pass only collects positions and templates; returning from it leaves no partial legion
  // and the charge unspent.
  for (int i = 0; i < kLegionSize; ++i) {
    eng::GameObject* point = world().get(spawners[size_t(i)]);
    chosen[i] = TemplateOf(kinds[i]);
    if (!point || !chosen[i]) return;
    at[i] = point->transform().position();
  }
  for (int i = 0; i < kLegionSize; ++i) world().instantiate(*chosen[i], {at[i].x, at[i].y, 0});
  // `prefs` cannot be null here, because without it charges would be 0 and the call would have
  // returned above.
  prefs->SetInt(key, charges - 1);
}

void DefenderSpawner::SwordLegion() {
  constexpr LegionKind s = LegionKind::Sword;
  Legion(keys::kSwordLegion, coins, {s, s, s, s, s, s});
}

void DefenderSpawner::BowsLegion() {
  constexpr LegionKind b = LegionKind::Bow;
  Legion(keys::kBowsLegion, gems, {b, b, b, b, b, b});
}

void DefenderSpawner::ShieldsLegion() {
  constexpr LegionKind h = LegionKind::Shield;
  Legion(keys::kShieldsLegion, gems, {h, h, h, h, h, h});
}

void DefenderSpawner::SwordMixte() {
  using K = LegionKind;
  // The order matches the spawn points: swords on 0 and 1, bows on 2 and 3, shields on 4 and 5.
  Legion(keys::kMixteLegion, coins, {K::Sword, K::Sword, K::Bow, K::Bow, K::Shield, K::Shield});
}

}  // namespace sl
