// Every button, switch and slider of every screen and of every panel over it is
// reached by Tab, and an open panel's Tab stays inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "campaign/storu_and_else.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"
#include "support/screen_panels.h"
#include "support/session_test.h"

namespace {

bool FocusReachUnder(const eng::GameObject& o, const eng::GameObject* root) {
  for (const eng::GameObject* q = &o; q; q = q->parent())
    if (q == root) return true;
  return false;
}

struct FocusReach : sltest::SessionTest {
  FocusReach() : SessionTest(9) {}

  // The controls a player sees, under `panel` when one is open.
  std::set<const eng::GameObject*> Controls(const eng::GameObject* panel) {
    std::vector<eng::ui::UiItem> items;
    eng::ui::collect_ui(*w, items);
    std::set<const eng::GameObject*> out;
    for (const eng::ui::UiItem& it : items) {
      if (!it.widget || !it.widget->focusable() || !it.canvas->keyboard_focus) continue;
      if (it.rect.w <= 0 || it.rect.h <= 0) continue;
      if (!panel || FocusReachUnder(it.widget->object(), panel)) out.insert(&it.widget->object());
    }
    return out;
  }
  // Where Tab goes, once round and a step more.
  std::set<const eng::GameObject*> Tabbed(size_t controls) {
    std::set<const eng::GameObject*> out;
    for (size_t i = 0; i < controls + 2; ++i) {
      w->input().keys_down.push_back(eng::Key::Tab);
      w->frame();
      if (const eng::GameObject* o = w->get(eng::ui::UiSystem::of(*w).focused())) out.insert(o);
    }
    return out;
  }
  void ExpectAllReached(const eng::GameObject* panel) {
    const std::set<const eng::GameObject*> controls = Controls(panel);
    const std::set<const eng::GameObject*> reached = Tabbed(controls.size());
    std::string seen;
    for (const eng::GameObject* r : reached) seen += " " + r->name();
    for (const eng::GameObject* c : controls)
      EXPECT_TRUE(reached.count(c)) << c->name() << " is never focused; the focus went to" << seen;
    if (!panel) return;
    for (const eng::GameObject* r : reached)
      EXPECT_TRUE(controls.count(r)) << r->name() << " takes the focus out of the open panel";
  }
};


TEST_F(FocusReach, TabReachesEveryControlOfEveryScreenAndPanel) {
  for (int scene : {0, 16, 14, 15, 2}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    w->load_scene_now(scene);
    frames(3);
    // The story a first start tells over the menu is closed first, as its button does.
    if (auto* story = w->find_first<sl::StoruAndElse>()) story->DeactivateStoryChart();
    // The battle's HUD plays by its own keys: only its panels take the focus.
    sltest::EachPanelOpen(*w, [this](int n) { frames(n); }, [&](const eng::GameObject* panel) {
      if (panel || scene != 2) ExpectAllReached(panel);
    });
  }
}

}  // namespace
