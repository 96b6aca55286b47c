// Every menu screen and every panel at the shapes players have, a phone's included:
// each text and button lies inside the window, and no two meet unless one holds the
// other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"
#include "support/screen_panels.h"
#include "support/session_test.h"

namespace {

constexpr eng::Viewport kShapes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080}, {844, 390}};

bool RectsMeet(const eng::Rect& a, const eng::Rect& b) {
  constexpr float kTouch = 0.5f;  // edges that only touch are fine
  return a.x + a.w - kTouch > b.x && b.x + b.w - kTouch > a.x && a.y + a.h - kTouch > b.y && b.y + b.h - kTouch > a.y;
}

bool FitsIn(const eng::Rect& outer, const eng::Rect& inner) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

bool HoldsObject(const eng::GameObject& outer, const eng::GameObject& inner) {
  for (const eng::GameObject* p = inner.parent(); p; p = p->parent())
    if (p == &outer) return true;
  return false;
}

bool UnderPanel(const eng::GameObject& o, const eng::GameObject* root) {
  if (!root) return true;
  return &o == root || HoldsObject(*root, o);
}

struct LaidOutItem {
  const eng::GameObject* object;
  eng::Rect rect;  // pixels
};

struct ScreenLayout : sltest::SessionTest {
  ScreenLayout() : SessionTest(7) {}

  // The texts and buttons shown, in pixels; only those under `panel` when one is open.
  std::vector<LaidOutItem> Shown(const eng::GameObject* panel) {
    std::vector<eng::ui::UiItem> ui;
    eng::ui::collect_ui(*w, ui);
    const float scale = eng::canvas_scale(w->viewport());
    std::vector<LaidOutItem> out;
    for (const eng::ui::UiItem& it : ui) {
      if (!it.widget) continue;
      const bool text = dynamic_cast<eng::Label*>(it.widget) && !dynamic_cast<eng::Label*>(it.widget)->text.empty();
      const bool button = dynamic_cast<eng::Button*>(it.widget) != nullptr;
      if ((text || button) && UnderPanel(it.widget->object(), panel))
        out.push_back({&it.widget->object(), it.rect.scaled(scale)});
    }
    return out;
  }

  void ExpectLaidOut(const eng::GameObject* panel) {
    const eng::Viewport size = w->viewport();
    const eng::Rect screen{0, 0, float(size.width), float(size.height)};
    const std::vector<LaidOutItem> items = Shown(panel);
    for (size_t i = 0; i < items.size(); ++i) {
      const LaidOutItem& a = items[i];
      EXPECT_TRUE(FitsIn(screen, a.rect)) << a.object->name() << " leaves the window";
      for (size_t j = i + 1; j < items.size(); ++j) {
        const LaidOutItem& b = items[j];
        if (HoldsObject(*a.object, *b.object) || HoldsObject(*b.object, *a.object)) continue;
        if (a.object->name() == b.object->name() + " shadow" || b.object->name() == a.object->name() + " shadow")
          continue;  // a text's drop shadow
        EXPECT_FALSE(RectsMeet(a.rect, b.rect)) << a.object->name() << " meets " << b.object->name();
      }
    }
  }
};


// Balances at the top of a stored int: every label that shows one keeps it on one line,
// drawn smaller if it must (the label test holds the drawing to the box).
TEST_F(ScreenLayout, EveryBalanceLabelHoldsTheLargestBalance) {
  for (std::string_view key : {"Coins", "Gems", "Energy"}) session.prefs().SetInt(key, 2147483647);
  for (int scene : {16, 14, 15, 2}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    w->load_scene_now(scene);
    frames(3);
    std::vector<eng::Label*> labels;
    w->find_all(labels, true);
    int shown = 0;
    for (eng::Label* l : labels) {
      if (l->text != "2147483647") continue;
      ++shown;
      EXPECT_TRUE(l->shrink_to_fit) << l->object().name() << " may wrap or run out of its box";
    }
    EXPECT_GT(shown, 0);
  }
}

TEST_F(ScreenLayout, EveryScreenAndPanelFitsEveryShape) {
  for (eng::Viewport shape : kShapes) {
    for (int scene : {0, 16, 14, 15, 2}) {
      SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " scene " + std::to_string(scene));
      w->viewport() = shape;
      w->load_scene_now(scene);
      frames(3);
      const std::vector<eng::GameObject*> panels = sltest::ScreenPanels(*w);
      std::vector<bool> was;
      for (eng::GameObject* p : panels) was.push_back(p->active_self());
      for (eng::GameObject* p : panels) p->SetActive(false);
      frames(1);
      if (scene != 2) ExpectLaidOut(nullptr);  // the battle's own HUD has its own test
      for (eng::GameObject* p : panels) {
        SCOPED_TRACE(p->name());
        for (eng::GameObject* q = p; q; q = q->parent()) q->SetActive(true);
        frames(1);
        ExpectLaidOut(p);
        p->SetActive(false);
      }
      for (size_t i = 0; i < panels.size(); ++i) panels[i]->SetActive(was[i]);
    }
  }
}

}  // namespace
