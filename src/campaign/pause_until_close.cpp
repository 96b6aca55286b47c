/*
 * Stores the difficulty picked by a button and shows one of three highlights for it. The buttons
 * write the value and light their choice at once, while Update keeps the highlights in step with
 * the store outside a battle. The panel and the menu around it are shown in turn, never both by
 * these methods.
 */
#include "campaign/pause_until_close.h"

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "campaign/panel_toggle.h"
#include "platform/core/world.h"

namespace sl {

namespace {
// Both the stored values and the ones compared with: after a change here, an old stored number
// matches no branch and the highlights stay as they are.
constexpr float kNormal = 0.6f, kHard = 1.2f, kInsane = 1.8f;
}

void PauseUntilClose::Update() {
  // The highlight follows the value read on the previous frame.
  WitchDifficultySelected();
  if (auto* prefs = world().service<PrefsStore>()) currentDiff = prefs->GetFloat(keys::kDifficulty);
}

void PauseUntilClose::WitchDifficultySelected() {
  // In a battle only the three buttons move the highlight.
  if (inGame) return;
  // Nothing stored plays as normal, so it shows as normal.
  if (currentDiff == kNormal || currentDiff == 0.0f) Light(normal, hard, insane);
  else if (currentDiff == kHard) Light(hard, normal, insane);
  else if (currentDiff == kInsane) Light(insane, normal, hard);
}

void PauseUntilClose::Light(eng::ObjectHandle on, eng::ObjectHandle off1, eng::ObjectHandle off2) {
  SetShown(world(), on, true);
  SetShown(world(), off1, false);
  SetShown(world(), off2, false);
}

void PauseUntilClose::NormalDifficulty() {
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetFloat(keys::kDifficulty, kNormal);
  Light(normal, hard, insane);
}

void PauseUntilClose::HardDifficulty() {
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetFloat(keys::kDifficulty, kHard);
  Light(hard, normal, insane);
}

void PauseUntilClose::InsaneDifficulty() {
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetFloat(keys::kDifficulty, kInsane);
  Light(insane, normal, hard);
}

void PauseUntilClose::HideCanvasesAndShowCanvas() {
  SetShown(world(), canvses, false);
  SetShown(world(), difficultyCanv, true);
}

void PauseUntilClose::CloseCanvas() {
  SetShown(world(), canvses, true);
  SetShown(world(), difficultyCanv, false);
}

// Time stands until other code sets the scale again, as StoruAndElse::DeactivateStoryChart does.
void PauseUntilClose::StopTimeUntilClose() { world().set_time_scale(0); }

}  // namespace sl
