/*
 * Update reads five stored upgrade levels on every call, turns each into the number to show and
 * keeps it in a field. Once all are read, Write copies them to the labels. Without a PrefsStore
 * both fields and labels stay as they were.
 */
#include "campaign/levels_text.h"

#include <algorithm>
#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace sl {

namespace {
// Upgrade levels run from 0 to 4; a stored value outside shows as the nearest end.
constexpr int kTopLevel = 4;
// Stored 0 shows as 1 and 4 as 5; -1 also gives 1, and 9 gives 5.
int Shown(int stored) { return std::clamp(stored, 0, kTopLevel) + 1; }

void Write(eng::World& w, eng::ObjectHandle h, int value) {
  eng::GameObject* o = w.get(h);
  auto* label = o ? o->get<eng::Label>() : nullptr;
  if (!label) return;
  std::string text = std::to_string(value);
  // Assigned only on a change, as this runs on every update.
  if (label->text != text) label->text = std::move(text);
}
}  // namespace

void LevelsText::Update() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  swordL = Shown(prefs->GetInt(ModeKey(*prefs, keys::kSwordmanLevel)));
  bowL = Shown(prefs->GetInt(ModeKey(*prefs, keys::kBowmanLevel)));
  shieldL = Shown(prefs->GetInt(ModeKey(*prefs, keys::kShieldmanLevel)));
  heroL = Shown(prefs->GetInt(ModeKey(*prefs, keys::kAvatarLevel)));
  dragonL = Shown(prefs->GetInt(ModeKey(*prefs, keys::kDragonLevel)));
  Write(world(), sword, swordL);
  Write(world(), bow, bowL);
  Write(world(), shield, shieldL);
  Write(world(), hero, heroL);
  Write(world(), dragon, dragonL);
}

}  // namespace sl
