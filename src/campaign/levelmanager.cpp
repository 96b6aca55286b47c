/*
 * Links a map button to the stored progress through its object's name, read as a level number.
 * Level n uses slot n - 1, and the stored text "true" there sets both the unlocked flag and the
 * tag that Flagposition counts. Update repeats this on every call and shows the cover while the
 * level is locked. The panel methods only swap which objects are shown or move the slider.
 */
#include "campaign/levelmanager.h"

#include <charconv>
#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "campaign/panel_toggle.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"

namespace sl {

// The whole name has to be a number: "12" gives 12, while "12a" and an empty name give -1. A minus
// sign is accepted, so "-3" gives -3 and callers have to test the range, not just for -1.
int LevelOfName(std::string_view name) {
  int value = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return -1;
  return value;
}

void Levelmanager::Awake() { UpdateLevelStatue(); }

void Levelmanager::Start() {
  // Level 1 is playable whenever the map shows, so its button must answer on the
  // first visit of a fresh mode too, not only from the next visit on.
  UnlockLevel1();
  // Awake read the prefs before level 1 was written, so they are read again here.
  UpdateLevelStatue();
  // A time scale changed earlier does not carry over into the map.
  world().set_time_scale(1);
}

void Levelmanager::Update() {
  UnlockLevel1();
  UpdateLevelStatue();
  UpdateLevelImage();
}

// Each button writes slot 0, whichever level it carries itself.
void Levelmanager::UnlockLevel1() {
  if (auto* prefs = world().service<PrefsStore>()) prefs->SetString(LevelKey(*prefs, keys::kUnlocked, 0), "true");
}

// This only ever raises the state: a stored value that disappears does not lock the button again.
// The tag is compared first so that it is set just once.
void Levelmanager::UpdateLevelStatue() {
  auto* prefs = world().service<PrefsStore>();
  int level = LevelOfName(object().name());
  if (!prefs || level < 0) return;
  if (prefs->GetString(LevelKey(*prefs, keys::kUnlocked, level - 1)) == "true") {
    unlocked = true;
    if (!object().compare_tag(tags::kUnlocked)) object().set_tag(std::string(tags::kUnlocked));
  }
}

// The number in the name is used directly as the scene index, so "5" loads scene 5.
void Levelmanager::PressSelection(std::string_view levelName) {
  if (!unlocked) return;
  int scene = LevelOfName(levelName);
  if (scene >= 0) world().load_scene(scene);
}

void Levelmanager::UpdateLevelImage() { SetShown(world(), redFilter, !unlocked); }

void Levelmanager::ShowSettingsMenu() { SetShown(world(), settingsMenu, true); }
void Levelmanager::HideSettingsMenu() { SetShown(world(), settingsMenu, false); }

void Levelmanager::Muted() {
  if (eng::GameObject* s = world().get(slider))
    if (auto* sl = s->get<eng::Slider>()) sl->value = 0;
  SetShown(world(), Mute, true);
}

// Goes to half of a unit on the slider, whatever it held before muting.
void Levelmanager::Unmute() {
  if (eng::GameObject* s = world().get(slider))
    if (auto* sl = s->get<eng::Slider>()) sl->value = 0.5f;
  SetShown(world(), Mute, false);
}

void Levelmanager::UpdateMuteImage() {
  auto* prefs = world().service<PrefsStore>();
  // Without a PrefsStore the icon is hidden.
  SetShown(world(), Mute, prefs && prefs->GetFloat(keys::kVolume) <= 0);
}

// The confirmation takes the place of the settings panel, and HidesureMenu swaps them back.
void Levelmanager::UsureMenu(eng::ObjectHandle sureMenu) {
  SetShown(world(), settingsMenu, false);
  SetShown(world(), sureMenu, true);
}

void Levelmanager::HidesureMenu(eng::ObjectHandle sureMenu) {
  SetShown(world(), settingsMenu, true);
  SetShown(world(), sureMenu, false);
}

void Levelmanager::LooseProgress(eng::ObjectHandle sureMenu) {
  SetShown(world(), sureMenu, false);
  SetShown(world(), settingsMenu, false);
}

void Levelmanager::OpenCredits() {
  SetShown(world(), credits, true);
  SetShown(world(), settingsMenu, false);
}

void Levelmanager::CloseCredits() {
  SetShown(world(), credits, false);
  SetShown(world(), settingsMenu, true);
}

}  // namespace sl
