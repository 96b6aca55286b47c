/*
 * Start looks up the two transition covers by tag. On every call Update counts the objects tagged
 * as unlocked, derives the level and the energy cap from that, moves the flag and stores the
 * progress. The remaining methods are actions for buttons, which start a cover, reload the scene
 * or change the prefs.
 */
#include "campaign/flagposition.h"

#include <algorithm>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/scene_index.h"
#include "base/tags.h"
#include "battle/progress_resets.h"
#include "campaign/button_sound.h"
#include "campaign/transition_core.h"
#include "campaign/transition_state.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

namespace {

// Null when the handle no longer resolves or its object has no animator.
eng::Animator* ControllerOf(eng::World& w, eng::ObjectHandle h) {
  eng::GameObject* o = w.get(h);
  return o ? o->get<eng::Animator>() : nullptr;
}
}  // namespace

void Flagposition::Start() {
  if (eng::GameObject* simple = world().find_with_tag(tags::kSimpleTransition)) {
    transistor = simple->handle();
    animator2 = simple->handle();
  }
  if (eng::GameObject* cloud = world().find_with_tag(tags::kTransitionCloud)) animator = cloud->handle();
}

// Rebuilt from nothing each time, so objects that have gone or lost the tag drop out. Levelmanager
// sets this tag on its button once the level is unlocked.
void Flagposition::CollectButtons() {
  buttons.clear();
  world().for_each_with_tag(tags::kUnlocked, [&](eng::GameObject& o) { buttons.push_back(o.handle()); });
}

void Flagposition::Update() {
  CollectButtons();
  const int n = int(buttons.size());
  // Levels count from 2 here: three unlocked buttons give 4, which UpdateFlagPos turns into anchor
  // index 2, the third level's.
  if (!custom) currentLevel = n + 1;
  level = n + 1;
  SetMaxEnergy();
  CollectButtons();
  UpdateFlagPos();
  // Stores the zero-based index of the last unlocked level: 2 for three buttons, -1 for none.
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetInt(ModeKey(*prefs, keys::kCurrentLevel), level - 2);
}

void Flagposition::SetMaxEnergy() {
  auto* prefs = world().service<PrefsStore>();
  maxEnergy = prefs ? EnergyCap(*prefs) : 24;
}

void Flagposition::UpdateFlagPos() {
  // Without anchors either branch below would give an index outside the vector.
  if (anchors.empty()) return;
  // A hand-picked level past the last anchor stays on the last one.
  int index = currentLevel < 2 ? 0 : std::min(currentLevel - 2, int(anchors.size()) - 1);
  eng::GameObject* anchor = world().get(anchors[size_t(index)]);
  if (!anchor) return;
  eng::Vec3 a = anchor->transform().position();
  transform().set_position({a.x + X1, a.y + Y1, 0});
}

void Flagposition::PlayNextLevel() {
  // Starts the cloud cover if its animator is found; the energy is filled either way.
  if (eng::Animator* cloud = ControllerOf(world(), animator)) cloud->SetBool(kTransitioning, true);
  // Filled to the cap, never lowered: a daily refill or bought energy above it stays.
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetInt(keys::kEnergy, std::max(prefs->GetInt(keys::kEnergy), maxEnergy));
}

// Once custom is set, Update stops overwriting currentLevel, so the choice holds while more levels
// unlock.
void Flagposition::SetCurrentLevel(int lev) {
  custom = true;
  currentLevel = lev;
}

void Flagposition::LoadShop() { StartSimpleTransition(world(), kShopScene); }
void Flagposition::LoadUpgradeWindow() { StartSimpleTransition(world(), kUpgradeScene); }
void Flagposition::MainMEnu() { StartSimpleTransition(world(), kMenuScene); }
void Flagposition::QuitGame() { world().request_quit(); }

void Flagposition::LooseProg() {
  if (auto* prefs = world().service<PrefsStore>()) EraseConquests(*prefs);
  // Loads the same scene again, so the map starts over from the erased prefs.
  world().load_scene(world().active_scene());
}

void Flagposition::LooseAllProgress() {
  if (auto* prefs = world().service<PrefsStore>()) ProgressReset(*prefs);
}

void Flagposition::PlayButtonSound() { PlayButtonClip(world(), button); }

}  // namespace sl
