/*
 * Runs a menu whose panels are shown and hidden by small methods, with the larger steps built from
 * the smaller ones. Start finds the two covers and chooses a progress picture for each of the two
 * modes from the prefs. Leaving for the map goes through LoadMap, which stores the tower divisor,
 * tells the simple cover which scene comes next and starts its animation. The mode itself is
 * stored separately by setGameMode.
 */
#include "campaign/open_and_close.h"

#include <algorithm>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/scene_index.h"
#include "base/tags.h"
#include "battle/progress_resets.h"
#include "campaign/button_sound.h"
#include "campaign/panel_toggle.h"
#include "campaign/singelton.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace sl {

namespace {

// Winning the last level unlocks slot 13, past the last level button.
bool CampaignComplete(const PrefsStore& prefs, std::string_view mode) {
  // Takes the mode as an argument, so both campaigns can be checked whichever one is selected.
  return prefs.GetString(LevelKeyFor(keys::kUnlocked, 13, mode)) == "true";
}

// Does nothing when the handle does not resolve or the object has no image.
void ShowArt(eng::World& w, eng::ObjectHandle h, const std::string& art) {
  eng::GameObject* o = w.get(h);
  if (auto* image = o ? o->get<eng::Image>() : nullptr) image->art = art;
}
}  // namespace

// Needs a non-empty list, which Start checks before calling. With five pictures, -1 gives the
// first and 9 the fifth.
const std::string& OpenAndClose::Picture(int index) const {
  // The map leaves -1 on a fresh mode; a stored value past the list shows the last picture.
  return images[size_t(std::clamp(index, 0, int(images.size()) - 1))];
}

void OpenAndClose::Start() {
  if (eng::GameObject* simple = world().find_with_tag(tags::kSimpleTransition)) {
    transistor = simple->handle();
    animator2 = simple->handle();
  }
  auto* prefs = world().service<PrefsStore>();
  // An empty list would leave Picture and the calls to back() with nothing to return.
  if (prefs && !images.empty()) {
    int normal_level = prefs->GetInt(KeyFor(keys::kCurrentLevel, keys::kNormalMode));
    int insane_level = prefs->GetInt(KeyFor(keys::kCurrentLevel, keys::kInsaneMode));
    // A negative normal level puts the first picture on both modes, without looking at the insane
    // level.
    if (normal_level < 0) {
      ShowArt(world(), normal, images[0]);
      ShowArt(world(), intense, images[0]);
    } else {
      ShowArt(world(), normal, Picture(normal_level));
      ShowArt(world(), intense, Picture(insane_level));
    }
    // The map's count stops at the last level's button: a campaign with all 13 levels
    // won shows the last picture, the finished one.
    if (CampaignComplete(*prefs, keys::kNormalMode)) ShowArt(world(), normal, images.back());
    // Like the check before it, this has to follow the choice by level, because it replaces that
    // picture.
    if (CampaignComplete(*prefs, keys::kInsaneMode)) ShowArt(world(), intense, images.back());
  }
  if (eng::GameObject* cloud = world().find_with_tag(tags::kTransitionCloud)) animator = cloud->handle();
}

void OpenAndClose::setGameMode(std::string_view gMode) {
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetString(keys::kGameMode, gMode);
}

// The divisor is stored first, so it is kept even when no cover is found and the method returns
// without a transition.
void OpenAndClose::LoadMap(int towerDivisor) {
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetInt(keys::kTowerDivisor, towerDivisor);
  eng::GameObject* simple = world().get(transistor);
  // The handle from Start may be unset or no longer resolve, so the tag is searched again.
  if (!simple) simple = world().find_with_tag(tags::kSimpleTransition);
  if (!simple) return;
  // The target is set before the animation starts, so it is in place however soon the cover needs
  // it.
  if (auto* s = simple->get<Singelton>()) s->next = kMapScene;
  if (auto* a = simple->get<eng::Animator>()) a->SetBool(kTransitioning, true);
}

void OpenAndClose::EraseConquests() {
  // The sl:: is needed: inside the class the bare name finds this method, which takes no
  // arguments.
  if (auto* prefs = world().service<PrefsStore>()) sl::EraseConquests(*prefs);
  // Loading the scene again makes Start choose the pictures anew from the erased prefs.
  world().load_scene(world().active_scene());
}

void OpenAndClose::LooseProgress() {
  if (auto* prefs = world().service<PrefsStore>()) ProgressReset(*prefs);
}

void OpenAndClose::Credits() { SetShown(world(), credits, true); }
void OpenAndClose::CloseCredits() { SetShown(world(), credits, false); }
void OpenAndClose::OpenOptions() { SetShown(world(), options, true); }
void OpenAndClose::CloseOptions() { SetShown(world(), options, false); }
void OpenAndClose::OpenAreUsure() { SetShown(world(), rUSure, true); }
void OpenAndClose::CloseAreYousure() { SetShown(world(), rUSure, false); }
void OpenAndClose::Soon() { SetShown(world(), soon, true); }

void OpenAndClose::ChooseMode() {
  SetShown(world(), quest, true);
  SetShown(world(), discover, true);
}

void OpenAndClose::HideCanvases() {
  SetShown(world(), stick, false);
  SetShown(world(), canvas, false);
}

void OpenAndClose::ShoWCanvases() {
  SetShown(world(), stick, true);
  SetShown(world(), canvas, true);
}

// Goes from the main view to the choice of mode: the way back and the two choices appear, and the
// stick and canvas objects go. Main undoes all of it.
void OpenAndClose::Mode() {
  SetShown(world(), backToMain, true);
  ChooseMode();
  HideCanvases();
}

// Hides only the two choices; Main adds the rest of the way back.
void OpenAndClose::MainMenu() {
  SetShown(world(), quest, false);
  SetShown(world(), discover, false);
}

// Also hides the mode panel, so it works from the choice of mode and from the panel that
// IntenseCanvas opens.
void OpenAndClose::Main() {
  SetShown(world(), mode, false);
  MainMenu();
  ShoWCanvases();
  SetShown(world(), backToMain, false);
}

// Puts the mode panel in place of the two choices and leaves backToMain as it is, so the way back
// stays up after Mode.
void OpenAndClose::IntenseCanvas() {
  SetShown(world(), mode, true);
  SetShown(world(), quest, false);
  SetShown(world(), discover, false);
}

void OpenAndClose::Quit() { world().request_quit(); }

void OpenAndClose::PlayButtonSound() { PlayButtonClip(world(), button); }

}  // namespace sl
