/*
 * Rewrites the upgrade window's labels every frame from the stored levels, so a bought upgrade
 * shows without any notice. The selection comes from the scene's Upgradesysteme, and StatsOf turns
 * a kind and its level into ready texts.
 */
#include "economy/changetext.h"

#include "base/hud_text.h"
#include "economy/upgrade_table.h"
#include "economy/upgradesysteme.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"

namespace sl {

void Changetext::Start() {
  if (eng::GameObject* o = world().get(animator))
    if (auto* a = o->get<eng::Animator>()) a->SetBool("ingame", true);
}

void Changetext::Update() {
  const auto* prefs = world().service<PrefsStore>();
  if (!prefs) return;
  std::array<int, 5> levels = ReadStoredLevels(*prefs);
  // With no selector in the scene, the last kind stays selected.
  if (const auto* selection = world().find_first<Upgradesysteme>()) actifElement = selection->GetUpgradbleElement();

  // Lists shorter than expected are allowed: labels past the end are skipped.
  auto write = [&](const std::vector<eng::ObjectHandle>& list, size_t i, const std::string& text) {
    if (i < list.size()) WriteLabelText(world(), list[i], text);
  };
  if (ValidSelector(actifElement)) {
    UpgradeStats s = StatsOf(actifElement, levels[size_t(actifElement)]);
    const std::string* row[6] = {&s.firstName, &s.secondName, &s.first, &s.second, &s.firstGain, &s.secondGain};
    for (size_t i = 0; i < 6; ++i) write(txts, i, *row[i]);
    for (size_t i = 0; i < icones.size() && i < 3; ++i)
      if (eng::GameObject* icon = world().get(icones[i])) icon->SetActive(int(i) == s.icon);
  }
  for (size_t kind = 0; kind < 5; ++kind) {
    UpgradeStats s = StatsOf(int(kind), levels[kind]);
    // Two labels a kind: kind 3 fills texts 6 and 7.
    write(texts, kind * 2, s.first);
    write(texts, kind * 2 + 1, s.second);
  }
}

}  // namespace sl
