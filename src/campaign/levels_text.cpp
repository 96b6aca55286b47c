#include "campaign/levels_text.h"

#include <string>

#include "battle/prefs_keys.h"
#include "battle/prefs_store.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace sl {

namespace {
void Write(eng::World& w, eng::ObjectHandle h, int value) {
  eng::GameObject* o = w.get(h);
  auto* label = o ? o->get<eng::Label>() : nullptr;
  if (!label) return;
  std::string text = std::to_string(value);
  if (label->text != text) label->text = std::move(text);
}
}  // namespace

void LevelsText::Update() {
  auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  swordL = prefs->GetInt(ModeKey(*prefs, keys::kSwordmanLevel)) + 1;
  bowL = prefs->GetInt(ModeKey(*prefs, keys::kBowmanLevel)) + 1;
  shieldL = prefs->GetInt(ModeKey(*prefs, keys::kShieldmanLevel)) + 1;
  heroL = prefs->GetInt(ModeKey(*prefs, keys::kAvatarLevel)) + 1;
  dragonL = prefs->GetInt(ModeKey(*prefs, keys::kDragonLevel)) + 1;
  Write(world(), sword, swordL);
  Write(world(), bow, bowL);
  Write(world(), shield, shieldL);
  Write(world(), hero, heroL);
  Write(world(), dragon, dragonL);
}

}  // namespace sl
