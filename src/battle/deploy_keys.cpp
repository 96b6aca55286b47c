/*
 * Reads the keys once a frame and drives the spawner on the same object, calling SpawnDefender
 * directly and so bypassing the press tracking. Kinds are changed by pressing the unit buttons
 * through the UI, while the height is kept here.
 */
#include "battle/deploy_keys.h"

#include <algorithm>

#include "battle/defender_spawner.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace sl {

float DeployKeys::HeightAt(int h) {
  const float band = DefenderSpawner::kGroundHigh - DefenderSpawner::kGroundLow;
  // The half step aims at the middle of a step, keeping units off the band's edges: step 2 of 5
  // gives -5.3 + 1.9 * 2.5 / 5 = -4.35.
  return DefenderSpawner::kGroundLow + band * (float(std::clamp(h, 0, kHeights - 1)) + 0.5f) / float(kHeights);
}

void DeployKeys::Update() {
  eng::World& w = world();
  auto& ui = eng::ui::UiSystem::of(w);
  bool open = !ui.covered(w);
  // The marker is handled before the early return below, so that it is also hidden when a panel
  // covers the column.
  if (eng::GameObject* m = w.get(marker)) {
    bool show = open && ui.keys_in_use();
    if (m->active_self() != show) m->SetActive(show);
    if (show) m->transform().set_local_position({DefenderSpawner::kColumnX, HeightAt(height), 0});
  }
  const eng::InputState& in = w.input();
  if (!open || in.keys_down.empty()) return;
  // Height moves before the deployment, so Up and Enter in one frame deploy at the new step.
  if (in.key_down(eng::Key::Up)) height = std::min(height + 1, kHeights - 1);
  if (in.key_down(eng::Key::Down)) height = std::max(height - 1, 0);
  if (in.key_down(eng::Key::PadLeftShoulder)) PickKind(-1);
  if (in.key_down(eng::Key::PadRightShoulder)) PickKind(+1);
  bool deploy = in.key_down(eng::Key::Enter) || in.key_down(eng::Key::PadLeftTrigger) ||
                in.key_down(eng::Key::PadRightTrigger);
  if (auto* spawner = object().get<DefenderSpawner>(); spawner && deploy)
    spawner->SpawnDefender({DefenderSpawner::kColumnX, HeightAt(height)});
}

void DeployKeys::PickKind(int by) {
  eng::World& w = world();
  const auto* spawner = object().get<DefenderSpawner>();
  if (!spawner) return;
  const eng::ObjectHandle tokens[3] = {spawner->swordman, spawner->bowman, spawner->shieldman};
  int at = -1;
  for (int i = 0; i < 3; ++i)
    if (!spawner->defender.is_null() && spawner->defender == tokens[i]) at = i;
  // With nothing selected, next starts at the first kind and previous at the last. Otherwise the
  // added 3 keeps the remainder from going negative: from 0, back one gives (0 - 1 + 3) % 3 = 2.
  int next = at < 0 ? (by > 0 ? 0 : 2) : (at + by + 3) % 3;
  eng::ui::UiSystem::of(w).press(w, unitButtons[size_t(next)]);
}

}  // namespace sl
