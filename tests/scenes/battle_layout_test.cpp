// The battle's HUD at every shape from 4:3 to 21:9: nothing overlaps, all on screen,
// the ground where fighters stand stays clear, the power buttons leave the enemy
// tower's top, banner and archer in sight, and the opening view shows the column and
// both fronts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_session.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"
#include "powers/back_up_announcement.h"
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

bool UnderPowerButton(const eng::GameObject& o) {
  static const std::string kPowers[] = {"dragon",      "fireball",      "arrow rain",  "sword legion",
                                        "bow legion", "shield legion", "mixed legion"};
  for (const eng::GameObject* p = &o; p; p = p->parent())
    for (const std::string& name : kPowers)
      if (p->name() == name) return true;
  return false;
}

// The enemy tower's drawn top on screen: its whole width, from the banner's pole down
// to the feet of the archer on its balcony.
eng::Rect EnemyTowerTop(eng::World& w, const eng::Camera& camera) {
  const eng::GameObject* parts = w.find_by_name("enemy tower art");
  const eng::GameObject* archer = w.find_by_name("enemy defensive archer");
  if (!parts || !archer) return {};
  const eng::GameObject* standing = nullptr;
  for (const eng::GameObject* c : parts->children())
    if (c->name() == "standing") standing = c;
  const auto* art = standing ? standing->get<eng::Sprite>() : nullptr;
  if (!art) return {};
  const eng::Vec3 at = standing->transform().position();
  const float left = at.x - art->pivot.x * art->size.x, top = at.y + art->pivot.y * art->size.y;
  const eng::Vec2 a = camera.world_to_screen({left, top}, w.viewport());
  const eng::Vec2 b = camera.world_to_screen({left + art->size.x, archer->transform().position().y}, w.viewport());
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

struct Item {
  std::string name;
  const eng::GameObject* object;
  eng::Rect rect;  // pixels
};

// Everything the HUD must keep clear of at the window's present shape.
void ExpectHudClear(eng::World& w) {
  const eng::Viewport size = w.viewport();
  std::vector<eng::ui::UiItem> ui;
  eng::ui::collect_ui(w, ui);
  float scale = eng::canvas_scale(size);
  std::vector<Item> hud;
  for (const eng::ui::UiItem& it : ui)
    if (it.widget && it.canvas && it.canvas->object().name() == "HUD")
      hud.push_back({it.widget->object().name(), &it.widget->object(), it.rect.scaled(scale)});
  ASSERT_GT(hud.size(), 20u);

  const eng::Rect screen{0, 0, float(size.width), float(size.height)};
  eng::Camera* camera = eng::main_camera(w);
  ASSERT_NE(camera, nullptr);
  // The ground band, from the column to the enemy tower's far side.
  eng::Vec2 top_left = camera->world_to_screen({-12.8f, sl::kGroundTop}, size);
  eng::Vec2 bottom_right = camera->world_to_screen({8.0f, sl::kGroundBottom}, size);
  const eng::Rect ground{top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
  const eng::Rect tower_top = EnemyTowerTop(w, *camera);
  ASSERT_GT(tower_top.w * tower_top.h, 0);
  int power_parts = 0;
  for (size_t i = 0; i < hud.size(); ++i) {
    const Item& a = hud[i];
    EXPECT_TRUE(Inside(screen, a.rect)) << a.name << " leaves the screen";
    EXPECT_FALSE(Overlap(a.rect, ground)) << a.name << " covers the ground band";
    if (UnderPowerButton(*a.object)) {
      ++power_parts;
      EXPECT_FALSE(Overlap(a.rect, tower_top)) << a.name << " covers the enemy tower's top";
    }
    for (size_t j = i + 1; j < hud.size(); ++j) {
      const Item& b = hud[j];
      if (Related(*a.object, *b.object) || Inside(a.rect, b.rect) || Inside(b.rect, a.rect)) continue;
      EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.name << " overlaps " << b.name;
    }
  }
  EXPECT_GE(power_parts, 7 * 3);  // each button with its badge and count
  // The opening view: the column and both towers, and the whole band between them.
  for (float x : {-12.0f, sl::kPlayerTowerX, sl::kEnemyTowerX}) {
    eng::Vec2 p = camera->world_to_screen({x, sl::kGroundBottom}, size);
    EXPECT_TRUE(screen.contains(p)) << "x = " << x << " is off screen";
  }
  EXPECT_TRUE(Inside(screen, ground));
}

// Level `level` at `size`, a few frames in.
eng::World& Battle(sl::GameSession& session, eng::Viewport size, int level, int frames) {
  session.open_in_memory(1);
  eng::World& w = session.world();
  w.echo_log = false;
  w.viewport() = size;
  w.load_scene_now(level);
  for (int i = 0; i < frames; ++i) w.frame(1.0f / 60);
  return w;
}

std::string Named(eng::Viewport size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height) + " at " + std::to_string(size.pixels_per_point);
}

}  // namespace

TEST(BattleLayout, HudClearOfTheFieldAndOfItselfAtEveryShape) {
  // A phone held sideways too, in CSS px and at its own 3 pixels each (a fingertip's
  // spacing puts its power buttons three by three).
  const eng::Viewport sizes[] = {{1024, 768}, {1620, 1080}, {1280, 720}, {1920, 1080},
                                 {2160, 1080}, {2560, 1080}, {844, 390},  {2532, 1170, 3}};
  for (eng::Viewport size : sizes) {
    SCOPED_TRACE(Named(size));
    sl::GameSession session;
    ExpectHudClear(Battle(session, size, 1, 5));
  }
}

// A window dragged from one shape to another mid-battle: the power buttons follow.
TEST(BattleLayout, HudFollowsTheWindowChangingShape) {
  sl::GameSession session;
  eng::World& w = Battle(session, {2560, 1080}, 1, 0);
  for (eng::Viewport size : {eng::Viewport{1024, 768}, eng::Viewport{1920, 1080}}) {
    SCOPED_TRACE(Named(size));
    w.viewport() = size;
    w.frame(1.0f / 60);
    ExpectHudClear(w);
  }
}

// The enemy's backup banner, shown for a few seconds mid-battle, leaves every HUD
// button free to see and tap.
TEST(BattleLayout, BackupBannerKeepsClearOfTheButtons) {
  const eng::Viewport sizes[] = {{1024, 768}, {1440, 1080}, {1920, 1080}, {2560, 1080}, {2532, 1170, 3}};
  for (eng::Viewport size : sizes) {
    SCOPED_TRACE(Named(size));
    sl::GameSession session;
    eng::World& w = Battle(session, size, 4, 1);  // the first level with a backup
    std::vector<sl::BackUpAnnouncement*> announcements;
    w.find_all(announcements, /*include_inactive=*/true);
    ASSERT_EQ(announcements.size(), 1u);
    eng::GameObject* canvas = &announcements[0]->object();
    canvas->SetActive(true);
    for (int i = 0; i < 5; ++i) w.frame(1.0f / 60);
    std::vector<eng::ui::UiItem> ui;
    eng::ui::collect_ui(w, ui);
    std::vector<eng::Rect> banner;
    for (const eng::ui::UiItem& it : ui)
      if (it.widget && it.canvas == canvas->get<eng::Canvas>()) banner.push_back(it.rect);
    ASSERT_FALSE(banner.empty()) << "the banner shows";
    for (const eng::ui::UiItem& it : ui) {
      if (!it.widget || !it.widget->focusable() || it.canvas->object().name() != "HUD") continue;
      for (const eng::Rect& b : banner)
        EXPECT_FALSE(Overlap(it.rect, b)) << "the banner covers " << it.widget->object().name();
    }
  }
}
