/*
 * Walks a new player through the hints one at a time. Start either switches the object off or
 * shows the first hint. From then on Update adds real time to the current hint's clock, asks Done
 * whether the step is met, and moves on through Show, which sets the clock back to 0. Done polls
 * the state of other battle objects instead of being told of events. The object switches itself
 * off after the last hint, or once the enemy tower is at 0 or gone.
 */
#include "battle/first_battle_hints.h"

#include <cmath>
#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "battle/attackordefend.h"
#include "battle/battle_report.h"
#include "battle/defender_spawner.h"
#include "battle/destroytower.h"
#include "camera/zomm_in_and_out.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace sl {

namespace {

bool LevelOneWon(const PrefsStore& prefs) {
  std::string won = std::string(keys::kUnlocked) + "1";
  return prefs.GetInt(keys::kFirstBattleHints) == 1 || prefs.GetString(won) == "true" ||
         prefs.GetString(won + std::string(keys::kInsaneMode)) == "true";
}

}  // namespace

const char* FirstBattleHints::HintText(int step) {
  switch (step) {
    case 0: return "Tap a unit button (bottom left) to pick a fighter";
    case 1: return "Then tap the lit column at the left edge";
    case 2: return "Stars keep coming: raise a fighter each time you can";
    case 3: return "Orders (bottom right): attack once five stand, or hold";
    case 4: return "Powers (right) cost energy: dragon, fireball, arrow rain";
    case 5: return "Zoom in (top right), then drag the field";
    default: return "";
  }
}

void FirstBattleHints::Start() {
  // NAN stands for "no reference position yet"; 0 would pass for a real camera position.
  cameraX_ = NAN;
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs || LevelOneWon(*prefs)) {
    object().SetActive(false);
    return;
  }
  Show();
}

void FirstBattleHints::Show() {
  shown_ = 0;
  if (auto* label = object().get_in_children<eng::Label>()) label->text = HintText(step_);
}

bool FirstBattleHints::Done(int step) {
  eng::World& w = world();
  const auto* column = w.find_first<DefenderSpawner>();
  switch (step) {
    // A fighter already counted also meets this step, so the pick itself need not be seen while it
    // is held.
    case 0: return column && (!column->defender.is_null() || column->currentNumberOfFighters > 0);
    case 1: return column && column->currentNumberOfFighters > 0;
    case 2: {
      const auto* report = BattleReport::Of(w);
      // With no report in the world, only the clock ends this step.
      return (report && report->deployed(true) >= kArmyHintFighters) || shown_ >= kOrderHintSeconds;
    }
    case 3: {
      const auto* flags = w.find_first<Attackordefend>();
      return (flags && (flags->defend || flags->organisedAttack)) || shown_ >= kOrderHintSeconds;
    }
    case 4: return shown_ >= kPowersHintSeconds;
    case 5: {
      const auto* zoom = w.find_first<ZommInAndOut>();
      if (!zoom || !zoom->zoommedIn) {
        cameraX_ = NAN;
        return false;
      }
      float x = zoom->transform().position().x;
      // The first zoomed frame sets the reference: from x = 2.0, a move to 2.4 is not yet a drag,
      // one to 2.6 is. Zooming out forgets it, so the next drag is measured afresh.
      if (std::isnan(cameraX_)) cameraX_ = x;
      return std::fabs(x - cameraX_) > 0.5f;  // dragged
    }
    default: return true;
  }
}

void FirstBattleHints::Update() {
  const auto* tower = world().find_first<Destroytower>();
  // A missing tower hides the hints too, but the flag is stored only when a tower at 0 is found.
  if (!tower || tower->GetHealth() <= 0) {
    // Level 1 is won: the hints have done their work.
    if (auto* prefs = world().service<PrefsStore>(); prefs && tower) prefs->SetInt(keys::kFirstBattleHints, 1);
    object().SetActive(false);
    return;
  }
  // The aim's own hint stands in the same place while the fireball is held.
  const eng::GameObject* aim = world().find_with_tag(tags::kShootCanvas);
  const bool aiming = aim && aim->active_in_hierarchy();
  // Only the alpha changes: the object stays active, so Update can bring the plate back. The
  // hint's clock runs on meanwhile.
  if (auto* plate = object().get<eng::Image>()) plate->color.a = aiming ? 0 : kPlateAlpha;
  if (auto* label = object().get_in_children<eng::Label>()) label->color.a = aiming ? 0 : 255;
  shown_ += world().time().unscaled_delta_time;
  if (!Done(step_)) return;
  // At most one step passes per frame, so a hint whose step is already met still shows for a
  // frame.
  if (++step_ >= kSteps) {
    object().SetActive(false);
    return;
  }
  Show();
}

}  // namespace sl
