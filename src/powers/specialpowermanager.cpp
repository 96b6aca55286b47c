/*
 * Sells and launches two powers, the dragon and the fireball. A request is dropped once the battle
 * is decided or while one of its kind exists; one the player cannot afford leads to the energy
 * panel, and the charge comes only after a launch succeeds. Update refreshes the handles, dragon
 * level and price labels between requests. A fireball also zooms the view out for aiming, and
 * RestoreView later undoes that if the player had been zoomed in.
 */
#include "powers/specialpowermanager.h"

#include <algorithm>
#include <string>

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "base/hud_text.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "base/unit_lists.h"
#include "battle/battle_decided.h"
#include "battle/power_name_tag.h"
#include "battle/scropts_manager.h"
#include "camera/zomm_in_and_out.h"
#include "powers/fireball.h"
#include "powers/power_cost.h"
#include "powers/shoot.h"
#include "platform/ui/rect_transform.h"

namespace sl {

void Specialpowermanager::Start() {
  energy = FindTagged(world(), tags::kEnergyPanel);
  txt = FindTagged(world(), tags::kFireText);
  txt1 = FindTagged(world(), tags::kDragonText);
}

void Specialpowermanager::Update() {
  checkIfFreeEnergy();
  if (const auto* prefs = world().service<PrefsStore>()) dragonLevel = prefs->GetInt(ModeKey(*prefs, keys::kDragonLevel));
  // Looked up again each frame because balls and dragons come and go during the battle.
  fireball = FindTagged(world(), tags::kFireball);
  drago = FindTagged(world(), tags::kDragon);
  // A panel for a ball that is gone (thrown with the key, then spent) would
  // offer a throw of nothing.
  if (fireball.is_null()) ShowShootCanvas(false);
  WriteLabelNumber(world(), txt, fireBallCost);
  WriteLabelNumber(world(), txt1, dragonCost);
}

void Specialpowermanager::checkIfFreeEnergy() {
  const auto* prefs = world().service<PrefsStore>();
  freeEnergy = prefs && prefs->GetInt(keys::kFreeEnergy) == 1;
}

// Without a store the player counts as having no energy.
int32_t Specialpowermanager::StoredEnergy() const {
  const auto* prefs = world().service<PrefsStore>();
  return prefs ? prefs->GetInt(keys::kEnergy) : 0;
}

// Changes the caller's price in place: with 500 stored and a cost of 100, 400 remain and the cost
// becomes 200. It does not check the balance, so callers compare it first. With free energy
// neither number moves.
void Specialpowermanager::Pay(int32_t& cost) {
  if (freeEnergy) return;
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetInt(keys::kEnergy, prefs->GetInt(keys::kEnergy) - cost);
  cost = DoubledCost(cost);
}

void Specialpowermanager::InvokeDragon() {
  if (BattleDecided(world())) return;
  checkIfFreeEnergy();
  // Looked up now too: a dragon placed earlier in this frame already counts.
  if (world().get(drago) || world().find_with_tag(tags::kDragon)) return;
  if (StoredEnergy() < dragonCost && !freeEnergy) {
    OpenEnergy();
    return;
  }
  auto* manager = object().get<ScroptsManager>();
  if (!manager) manager = world().find_first<ScroptsManager>();
  if (!manager || dragons.empty()) return;
  if (const auto* prefs = world().service<PrefsStore>()) dragonLevel = prefs->GetInt(ModeKey(*prefs, keys::kDragonLevel));
  // A level outside the list takes the nearest template: with five, level 7 gives index 4 and
  // level -1 gives index 0. The empty list was refused above, as it would leave the clamp an upper
  // bound of -1.
  const eng::Template& chosen = dragons[size_t(std::clamp(dragonLevel, 0, int32_t(dragons.size()) - 1))];
  // Paid only for a dragon that really flies.
  if (!manager->ActivateDragon(chosen)) return;
  const bool paid = !freeEnergy;
  Pay(dragonCost);
  PlayEffect(world(), clip::kDragonRoarLow, kUnitEffectVolume);
  // Pay has already doubled `dragonCost`, so this is the price of the next dragon.
  Tell(dragonButton, paid ? "The dragon is on its way!\nThe next costs " + std::to_string(dragonCost)
                          : std::string("The dragon is on its way!"));
}

void Specialpowermanager::Tell(eng::ObjectHandle button, const std::string& text) {
  eng::GameObject* b = world().get(button);
  auto* at = b ? b->get<eng::RectTransform>() : nullptr;
  // The tag appears at the button's own position, so without a button, its RectTransform or the
  // tag nothing is shown.
  if (auto* tag = world().get<PowerNameTag>(nameTag); tag && at) tag->Show(text, at->position);
}

void Specialpowermanager::InvokeFireBall() {
  if (BattleDecided(world())) return;
  checkIfFreeEnergy();
  if (world().get(fireball) || world().find_with_tag(tags::kFireball)) return;
  // Decided here but acted on only after the ball exists, so a failed launch costs nothing.
  bool pays = false;
  if (StoredEnergy() < fireBallCost) {
    if (!freeEnergy) {
      OpenEnergy();
      return;
    }
  } else {
    pays = !freeEnergy;
  }
  ShowShootCanvas(true);
  auto* zoom = world().find_first<ZommInAndOut>();
  if (zoom) {
    // Read before zooming out, since RestoreView needs the view the player had before aiming.
    aimedFromCloseView_ = zoom->zoommedIn;
    zoom->ZoomOut();
  }
  // Qualified because plain `Shoot` here would name this class's own method.
  auto* launcher = world().find_first<sl::Shoot>();
  if (!launcher || !launcher->InstantiatFireBall()) {
    // Nothing to aim: no charge, and the view goes back to the battle.
    ShowShootCanvas(false);
    RestoreView();
    return;
  }
  if (!pays) return;
  Pay(fireBallCost);
  Tell(fireballButton, "The next fireball costs " + std::to_string(fireBallCost));
}

void Specialpowermanager::Shoot() {
  if (auto* ball = world().find_first<Fireball>()) ball->ShootFire();
}

void Specialpowermanager::OpenEnergy() {
  // No pause without a panel to resume from.
  if (OpenShopPanel(world(), energy)) world().set_time_scale(0);
}

void Specialpowermanager::WaitToZoom() { StartSequence(ZoomLater()); }

eng::Sequence Specialpowermanager::ZoomLater() {
  // Counts real time, so a time scale of 0 does not hold up the return of the view.
  co_await eng::WaitForSecondsRealtime(kZoomBackSeconds);
  RestoreView();
}

void Specialpowermanager::RestoreView() {
  // A player who was already zoomed out before aiming stays so.
  if (auto* zoom = world().find_first<ZommInAndOut>(); zoom && aimedFromCloseView_) zoom->ZoomIn();
}

void Specialpowermanager::ShowShootCanvas(bool visible) {
  if (eng::GameObject* canvas = world().get(shootCanvas)) canvas->SetActive(visible);
}

}  // namespace sl
