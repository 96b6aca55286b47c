// An open panel is above everything behind it: on every screen that has panels, each
// panel opened on its own takes the taps aimed at every control outside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"
#include "support/screen_panels.h"
#include "support/session_test.h"

namespace {

bool Within(const eng::GameObject& o, const eng::GameObject& root) {
  for (const eng::GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}


void Open(eng::GameObject& panel) {
  for (eng::GameObject* p = &panel; p; p = p->parent()) p->SetActive(true);
}

struct PanelCover : sltest::SessionTest {
  PanelCover() : SessionTest(5) {}

  // Every control outside the open panel, tapped at its centre, reaches the panel.
  void ExpectCovered(eng::GameObject& panel) {
    std::vector<eng::ui::UiItem> items;
    eng::ui::collect_ui(*w, items);
    auto& ui = eng::ui::UiSystem::of(*w);
    int controls = 0;
    for (const eng::ui::UiItem& it : items) {
      if (!it.widget || Within(it.widget->object(), panel)) continue;
      const bool control = dynamic_cast<eng::Button*>(it.widget) || dynamic_cast<eng::Slider*>(it.widget);
      if (!control) continue;
      ++controls;
      const eng::Vec2 centre{it.rect.x + it.rect.w / 2, it.rect.y + it.rect.h / 2};
      const eng::ui::UiItem* got = ui.hit(*w, centre);
      // A modal canvas answers with no widget: the tap stops there.
      const eng::GameObject* taker = !got ? nullptr : got->widget ? &got->widget->object() : &got->canvas->object();
      EXPECT_TRUE(taker && Within(*taker, panel))
          << "with " << panel.name() << " open, a tap on " << it.widget->object().name() << " reaches "
          << (taker ? taker->name() : "the world");
    }
    EXPECT_GT(controls, 0) << panel.name() << " covers no control";
  }
};

TEST_F(PanelCover, EveryOpenPanelTakesTheTapsOverWhatIsBehindIt) {
  for (int scene : {0, 16, 14, 15, 1}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    w->load_scene_now(scene);
    frames(2);
    const std::vector<eng::GameObject*> panels = sltest::ScreenPanels(*w);
    ASSERT_FALSE(panels.empty());
    for (eng::GameObject* panel : panels) {
      SCOPED_TRACE(panel->name());
      std::vector<bool> was;
      for (eng::GameObject* other : panels) was.push_back(other->active_self());
      for (eng::GameObject* other : panels) other->SetActive(false);
      Open(*panel);
      ExpectCovered(*panel);
      for (size_t i = 0; i < panels.size(); ++i) panels[i]->SetActive(was[i]);
    }
  }
}

}  // namespace
