#include "battle/defender_spawner.h"

#include <algorithm>

#include "battle/fight_optimisation.h"
#include "battle/hud_text.h"
#include "battle/prefs_keys.h"
#include "battle/stars_display.h"
#include "battle/tags.h"
#include "battle/unit_lists.h"
#include "battle/timer.h"

namespace sl {

void DefenderSpawner::Start() {
  coins = FindTagged(world(), tags::kCoinsPanel);
  energy = FindTagged(world(), tags::kEnergyPanel);
  gems = FindTagged(world(), tags::kGemsPanel);
}

void DefenderSpawner::Update() {
  RefindTagged(world(), tags::kElectricLines, ElectricLines);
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
  if (!w.screen_to_world || !w.screen_to_world(w.input().pointer_pixels, p)) return {kColumnX, 0};
  return {kColumnX, p.y};
}

void DefenderSpawner::SpawnDefender(eng::Vec2 squar) {
  if (currentNumberOfFighters >= maxFighter) {
    StartSequence(clignoton());
    return;
  }
  const auto* resource = world().find_first<StarsDisplay>();
  int shown = resource ? resource->GetStar() : 0;
  // In this order; a deployment clears the selection, so one tap places one fighter.
  if (!defender.is_null() && defender == swordman && shown > 1) Deploy(sword, currentActifSword, 2, squar);
  if (!defender.is_null() && defender == bowman && shown > 3) Deploy(bow, currentActifBow, 4, squar);
  if (!defender.is_null() && defender == shieldman && shown > 5) Deploy(shield, currentActifShield, 6, squar);
}

bool DefenderSpawner::Deploy(const std::vector<eng::Template>& list, int level, int cost, eng::Vec2 squar) {
  if (list.empty()) return false;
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
  // Fourteen changes, one a frame, from red to white.
  for (int change = 0; change < 14; ++change) {
    TintLabel(world(), txt, change % 2 == 0 ? kRed : kWhite);
    co_await eng::EndOfFrame();
  }
}

}  // namespace sl
