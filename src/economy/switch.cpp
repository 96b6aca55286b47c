/*
 * Shows, for each of five unit kinds, the one figure that matches its stored upgrade level. Every
 * frame the levels are read from the store into the inherited fields, then each kind's figure list
 * goes with its level to one shared helper that hides and shows objects. Without a store the
 * fields keep their last values.
 */
#include "economy/switch.h"

#include "economy/upgrade_table.h"
#include "platform/core/world.h"

namespace sl {

// A level outside the list hides every figure: with 3 figures, level 4 shows none. Handles that no
// longer resolve are skipped.
void ShowFigureOfLevel(eng::World& world, const std::vector<eng::ObjectHandle>& figures, int level) {
  for (size_t i = 0; i < figures.size(); ++i)
    if (int(i) != level)
      if (eng::GameObject* o = world.get(figures[i])) o->SetActive(false);
  if (level >= 0 && size_t(level) < figures.size())
    if (eng::GameObject* o = world.get(figures[size_t(level)])) o->SetActive(true);
}

void Switch::Update() { SwitchEveything(); }

void Switch::ReadLevels() {
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  ReadStoredLevels(*prefs);
}

void Switch::SwitchEveything() {
  ReadLevels();
  ActivateEverything();
}

void Switch::ActivateEverything() {
  SwitchSwords();
  SwitchBows();
  SwitchShields();
  SwitchAvatar();
  SwitchDragons();
}

void Switch::SwitchSwords() { ActifSword(); }
void Switch::SwitchBows() { ActifBow(); }
void Switch::SwitchShields() { ActifShield(); }
void Switch::SwitchAvatar() { ActifAvatar(); }
void Switch::SwitchDragons() { ActifDragon(); }
void Switch::ActifSword() { ShowFigureOfLevel(world(), swordmans, currentActifSword); }
void Switch::ActifBow() { ShowFigureOfLevel(world(), bowmans, currentActifBow); }
void Switch::ActifShield() { ShowFigureOfLevel(world(), shieldmans, currentActifShield); }
void Switch::ActifAvatar() { ShowFigureOfLevel(world(), avatars, currentActifAvatar); }
void Switch::ActifDragon() { ShowFigureOfLevel(world(), dragons, currentActifDragon); }

}  // namespace sl
