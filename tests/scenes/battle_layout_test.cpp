// The battle's HUD at every shape from 4:3 to 21:9: nothing overlaps, all on screen,
// the ground where fighters stand stays clear, and the opening view shows the column
// and both fronts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_session.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"
#include "scenes/battlefield.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  constexpr float kTouch = 0.5f;  // edges that only meet are fine
  return a.x + a.w - kTouch > b.x && b.x + b.w - kTouch > a.x && a.y + a.h - kTouch > b.y && b.y + b.h - kTouch > a.y;
}

bool Inside(const eng::Rect& outer, const eng::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Related(const eng::GameObject& a, const eng::GameObject& b) {
  for (const eng::GameObject* p = a.parent(); p; p = p->parent())
    if (p == &b) return true;
  for (const eng::GameObject* p = b.parent(); p; p = p->parent())
    if (p == &a) return true;
  return false;
}

struct Item {
  std::string name;
  const eng::GameObject* object;
  eng::Rect rect;  // pixels
};

}  // namespace

TEST(BattleLayout, HudClearOfTheFieldAndOfItselfAtEveryShape) {
  struct Size {
    int w, h;
  } sizes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}};
  for (Size size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    sl::GameSession session;
    session.open_in_memory(1);
    eng::World& w = session.world();
    w.echo_log = false;
    w.viewport() = {size.w, size.h};
    w.load_scene_now(1);
    for (int i = 0; i < 5; ++i) w.frame(1.0f / 60);

    std::vector<eng::ui::UiItem> ui;
    eng::ui::collect_ui(w, ui);
    float scale = eng::canvas_scale(w.viewport());
    std::vector<Item> hud;
    for (const eng::ui::UiItem& it : ui)
      if (it.widget && it.canvas && it.canvas->object().name() == "HUD")
        hud.push_back({it.widget->object().name(), &it.widget->object(), it.rect.scaled(scale)});
    ASSERT_GT(hud.size(), 20u);

    const eng::Rect screen{0, 0, float(size.w), float(size.h)};
    eng::Camera* camera = eng::main_camera(w);
    ASSERT_NE(camera, nullptr);
    // The ground band, from the column to the enemy tower's far side.
    eng::Vec2 top_left = camera->world_to_screen({-12.8f, sl::kGroundTop}, w.viewport());
    eng::Vec2 bottom_right = camera->world_to_screen({8.0f, sl::kGroundBottom}, w.viewport());
    const eng::Rect ground{top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
    for (size_t i = 0; i < hud.size(); ++i) {
      const Item& a = hud[i];
      EXPECT_TRUE(Inside(screen, a.rect)) << a.name << " leaves the screen";
      EXPECT_FALSE(Overlap(a.rect, ground)) << a.name << " covers the ground band";
      for (size_t j = i + 1; j < hud.size(); ++j) {
        const Item& b = hud[j];
        if (Related(*a.object, *b.object) || Inside(a.rect, b.rect) || Inside(b.rect, a.rect)) continue;
        EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " overlaps " << b.name;
      }
    }
    // The opening view: the column and both towers, and the whole band between them.
    for (float x : {-12.0f, sl::kPlayerTowerX, sl::kEnemyTowerX}) {
      eng::Vec2 p = camera->world_to_screen({x, sl::kGroundBottom}, w.viewport());
      EXPECT_TRUE(screen.contains(p)) << "x = " << x << " is off screen";
    }
    EXPECT_TRUE(Inside(screen, ground));
  }
}
