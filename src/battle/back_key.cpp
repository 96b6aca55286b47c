#include "battle/back_key.h"

#include <array>
#include <string_view>

#include "base/tags.h"
#include "battle/destroytower.h"
#include "battle/gtower.h"
#include "battle/scropts_manager.h"
#include "platform/core/world.h"
#include "platform/services/advert_card.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace sl {

namespace {

bool Open(eng::World& w, eng::ObjectHandle panel) {
  eng::GameObject* o = w.get(panel);
  return o && o->alive();
}

// The button of that name inside a panel, as a tap on it would reach it.
bool Press(eng::GameObject& panel, std::string_view name) {
  if (panel.name() == name)
    if (auto* b = panel.get<eng::Button>(); b && b->on_click) {
      b->on_click();
      return true;
    }
  for (eng::GameObject* child : panel.children())
    if (child->alive() && Press(*child, name)) return true;
  return false;
}

// The open one of the three shop panels (their tagged roots stay active; their canvases open).
eng::GameObject* OpenShop(eng::World& w) {
  for (std::string_view tag : std::array{tags::kCoinsPanel, tags::kEnergyPanel, tags::kGemsPanel}) {
    eng::GameObject* root = w.find_with_tag(tag);
    auto* canvas = root ? root->get_in_children<eng::Canvas>() : nullptr;
    if (canvas) return &canvas->object();
  }
  return nullptr;
}

eng::GameObject* OpenEndPanel(eng::World& w) {
  if (auto* t = w.find_first<Gtower>(); t && Open(w, t->winCanvas)) return w.get(t->winCanvas);
  if (auto* t = w.find_first<Destroytower>(); t && Open(w, t->looseCanvas)) return w.get(t->looseCanvas);
  return nullptr;
}

}  // namespace

bool BackKey::BattleRuns() const {
  eng::World& w = world();
  auto* manager = w.find_first<ScroptsManager>();
  if (manager && Open(w, manager->PauseMenu)) return false;
  return !OpenEndPanel(w) && !OpenShop(w);
}

void BackKey::Update() {
  eng::World& w = world();
  bool back = w.input().key_down(eng::Key::Escape);
  if (!back && !w.input().focus_lost) return;
  // A cover coming down or lifting, or an advert card, takes the key.
  if ((coverRunning && coverRunning(w)) || eng::AdvertCardShowing(w)) return;
  auto* manager = w.find_first<ScroptsManager>();
  if (!back) {
    if (manager && BattleRuns()) manager->Pause();
    return;
  }
  if (eng::GameObject* end = OpenEndPanel(w)) {
    Press(*end, "continue");
    return;
  }
  if (eng::GameObject* shop = OpenShop(w)) {
    Press(*shop, "close");
    return;
  }
  if (!manager) return;
  if (Open(w, manager->PauseMenu))
    manager->resume();
  else
    manager->Pause();
}

}  // namespace sl
