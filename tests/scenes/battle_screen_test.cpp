// The battle screen's builders hand back every handle the battle wires to.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_session.h"
#include "platform/ui/canvas.h"
#include "scenes/battle_screen.h"
#include "scenes/level_table.h"

namespace {

// The name is there for the failure message, since a bare handle would not tell which control is
// missing.
struct Handle {
  const char* name;
  eng::ObjectHandle handle;
};

// The list is kept by hand: a handle added to BattleScreen goes unchecked until it is entered here
// too. The array entries also fix the order of the indices: sword, bow, shield for units, and
// attack, defend, organised attack for orders.
std::vector<Handle> AllHandles(const sl::BattleScreen& s) {
  return {{"hud", s.hud},
          {"stars", s.starsLabel},
          {"fighters", s.fighterLabel},
          {"player bar", s.towerBars.player},
          {"enemy bar", s.towerBars.enemy},
          {"gauge", s.gauge},
          {"sword button", s.units.buttons[0]},
          {"bow button", s.units.buttons[1]},
          {"shield button", s.units.buttons[2]},
          {"sword line", s.units.lines[0]},
          {"bow line", s.units.lines[1]},
          {"shield line", s.units.lines[2]},
          {"attack", s.orders.buttons[0]},
          {"defend", s.orders.buttons[1]},
          {"organised attack", s.orders.buttons[2]},
          {"attack mark", s.orders.marks[0]},
          {"defend mark", s.orders.marks[1]},
          {"organised attack mark", s.orders.marks[2]},
          {"pause", s.pause.canvas},
          {"pause window", s.pause.window},
          {"win", s.win.canvas},
          {"reward", s.win.rewardLabel},
          {"loss", s.loss.canvas},
          {"coin shop", s.shops.coins},
          {"energy shop", s.shops.energy},
          {"gem shop", s.shops.gems}};
}

// The first level (its win panel offers adverts) and the last (it only leaves).
TEST(BattleScreen, EveryPanelHandleIsFilledAndTheModalPanelsStartHidden) {
  for (int level : {1, sl::LevelCount()}) {
    SCOPED_TRACE(level);
    sl::GameSession session;
    session.open_in_memory(3);
    eng::World& w = session.world();
    w.echo_log = false;
    // Declared outside the scene builder, which captures it by reference and fills it when the
    // scene loads. The handles mean nothing before load_scene_now, and they belong to this
    // iteration's world.
    sl::BattleScreen screen;
    // 99 stays clear of the game's own scene numbers. The scene holds a bare manager object and
    // the screen, so the builders must cope without the rest of the battle.
    w.register_scene(99, "screen only", [&](eng::World& world) {
      eng::GameObject& manager = world.create("Match Manager");
      sl::BattleObjects objects;
      objects.manager = manager.handle();
      screen = sl::BuildBattleScreen(world, sl::LevelRowFor(level), objects);
    });
    w.load_scene_now(99);

    // EXPECT lets the loop go on, so one run names all the missing handles.
    for (const Handle& h : AllHandles(screen)) EXPECT_NE(w.get(h.handle), nullptr) << h.name;
    for (eng::ObjectHandle panel : {screen.pause.canvas, screen.win.canvas, screen.loss.canvas}) {
      eng::GameObject* p = w.get(panel);
      // ASSERT here, since the pointer is dereferenced on the next lines.
      ASSERT_NE(p, nullptr);
      EXPECT_FALSE(p->active_self()) << p->name();
      ASSERT_NE(p->get<eng::Canvas>(), nullptr) << p->name();
      // A modal canvas keeps input from the controls beneath it, so a panel opened over the battle
      // must have this set before it is ever shown.
      EXPECT_TRUE(p->get<eng::Canvas>()->modal) << p->name();
    }
    // The HUD is the counterpart of the three panels: it has to be visible from the start.
    EXPECT_TRUE(w.get(screen.hud)->active_self());
  }
}

}  // namespace
