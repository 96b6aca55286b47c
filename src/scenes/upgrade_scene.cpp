/*
 * Builds the upgrade screen as a tree of UI nodes around one controller object. Textswitch,
 * Upgradesysteme, Changetext, Switchprices and Switch all sit on that controller and receive
 * handles to the labels, icons and figures as these are built. Several handle lists are filled by
 * position, so the order of the loops is part of the contract with those components. Button
 * callbacks keep handles instead of component pointers and look the component up at each press.
 */
#include "scenes/upgrade_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/game_clips.h"
#include "base/hud_text.h"
#include "campaign/textswitch.h"
#include "economy/changetext.h"
#include "economy/clesan_map.h"
#include "economy/switch.h"
#include "economy/switchprices.h"
#include "economy/upgradesysteme.h"
#include "platform/animation/animator.h"
#include "scenes/side_screen.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;

struct Kind {
  const char* name;
  const char* icon;
};
// The order here is the index used throughout the scene: the number passed to SwitchElement, the
// position in the marks, and the row and figure list in the table. Moving an entry means changing
// all of these together.
constexpr Kind kKinds[] = {{"Swordsman", "ui/icons/sword.svg"},
                           {"Bowman", "ui/icons/bow.svg"},
                           {"Shield-man", "ui/icons/shield.svg"},
                           {"Hero", "ui/icons/fireball.svg"},
                           {"Dragon", "ui/icons/dragon.svg"}};

// One figure per level: the kind's picture with its level and a star per level.
std::vector<ObjectHandle> Figures(GameObject& slot, const Kind& kind) {
  // Handles go out in level order, so index 0 is the level 1 figure and index 4 the level 5 one.
  std::vector<ObjectHandle> out;
  for (int level = 0; level < 5; ++level) {
    GameObject& f = ui::Node(slot, std::string(kind.name) + " figure " + std::to_string(level + 1), {0, 0.5f}, {230, 100});
    ui::Picture(f, "picture", kind.icon, {0, 0.5f}, {84, 84}, {0, 0});
    // Star s starts at 92 + 26s, just right of the 84-wide picture. At level 5 the last one starts
    // at 196 and ends at 222, inside the 230-wide node.
    for (int s = 0; s <= level; ++s) ui::Picture(f, "star", "ui/icons/star.svg", {0, 0.5f}, {26, 26}, {92 + float(s) * 26, 26});
    ui::Text(f, "level", "Level " + std::to_string(level + 1), {0, 0.5f}, {140, 44}, {92, -14}, 32, ui::kInk).align =
        eng::Align::Left;
    // Each figure starts hidden, and the five share one spot in the row, so showing one means
    // hiding the one before it.
    f.SetActive(false);
    out.push_back(f.handle());
  }
  return out;
}

}  // namespace

void BuildUpgradeScene(eng::World& w) {
  SideScreenCamera(w);

  GameObject& screen = SideScreenCanvas(w, "upgrade screen");

  GameObject& controller = w.create("Upgrade Controller");
  auto& window = controller.add<Textswitch>();
  auto& up = controller.add<Upgradesysteme>();
  up.button = std::string(clip::kButton);
  ObjectHandle ch = controller.handle();
  // Shared by the heading and the back key. The captured handle is resolved at each call, so a
  // controller that has gone makes this do nothing. The sound is asked for before the menu load.
  auto leave = [&w, ch] {
    if (auto* u = w.get<Upgradesysteme>(ch)) u->PlayButtonSound();
    if (auto* t = w.get<Textswitch>(ch)) t->LoadMenu();
  };
  SideScreenHeading(screen, "upgrade", "Upgrades", leave);

  // Balances, top right: upgrade points, coins and gems.
  GameObject& points = ui::Node(screen, "points balance", {1, 0}, {250, 96}, {-24, 24});
  GameObject& coins = ui::Node(screen, "coins balance", {1, 0}, {250, 96}, {-24, 128});
  // Index 0 is the points label and index 1 the coins label; the same order runs through the
  // icons, the boxes and the list given to the Textswitch below.
  eng::ObjectHandle balanceLabels[2];
  const char* balanceIcons[2] = {"ui/icons/star.svg", "ui/icons/coin.svg"};
  GameObject* boxes[2] = {&points, &coins};
  for (int i = 0; i < 2; ++i) {
    auto& plate = boxes[i]->add<eng::Panel>();
    plate.border_scale = 0.6f;
    plate.color = eng::Color::rgb(0x6B4A2E);
    ui::Picture(*boxes[i], "icon", balanceIcons[i], {0, 0.5f}, {70, 70}, {12, 0});
    eng::Label& l = ui::Text(*boxes[i], i == 0 ? "points" : "coins", "0", {1, 0.5f}, {150, 80}, {-14, 0}, 46, ui::kParchment);
    l.align = eng::Align::Right;
    balanceLabels[i] = l.object().handle();
  }

  // The kinds, left; the chosen one is marked and named over its stats.
  GameObject& kinds = ui::Node(screen, "kinds", {0, 0.5f}, {340, 720}, {24, 70});
  kinds.add<eng::Panel>();
  // The button callbacks are created while the marks are still being added and before the name
  // label exists. Sharing both through pointers lets each callback see the finished values when it
  // is pressed; a copy taken here would stay incomplete.
  auto marks = std::make_shared<std::vector<ObjectHandle>>();
  auto chosenName = std::make_shared<ObjectHandle>();
  for (int i = 0; i < 5; ++i) {
    float y = 30 + float(i) * 134;
    // The mark is 132 high against the button's 120 and starts 6 higher, so it shows as a border
    // of 6 above and below the button.
    GameObject& mark = ui::Node(kinds, std::string(kKinds[i].name) + " mark", {0.5f, 0}, {320, 132}, {0, y - 6});
    mark.add<eng::Image>("", ui::kGold);
    // The first kind starts marked, matching the name first written on the chosen label below.
    mark.SetActive(i == 0);
    marks->push_back(mark.handle());
    eng::Button& b = ui::TextButton(kinds, kKinds[i].name, kKinds[i].name, {0.5f, 0}, {304, 120}, {0, y},
                                    [&w, ch, i, marks, chosenName] {
                                      if (auto* u = w.get<Upgradesysteme>(ch)) {
                                        u->PlayButtonSound();
                                        u->SwitchElement(i);
                                      }
                                      // Sets all five marks on each press, so the previous choice
                                      // is cleared without having to be remembered.
                                      for (size_t k = 0; k < marks->size(); ++k)
                                        if (GameObject* m = w.get((*marks)[k])) m->SetActive(int(k) == i);
                                      WriteLabelText(w, *chosenName, kKinds[i].name);
                                    });
    b.icon = kKinds[i].icon;
    b.text_size = 28;
  }

  // The selected kind, centre: its icon, two stats with the gain of the next level,
  // the price in coins and points, and the upgrade button.
  GameObject& chosen = ui::Node(screen, "chosen kind", {0.5f, 0.5f}, {520, 720}, {-90, 70});
  chosen.add<eng::Panel>();
  auto& stats = controller.add<Changetext>();
  // The animator sits on a small node with no picture of its own; the Changetext reaches it
  // through this handle.
  GameObject& look = ui::Node(chosen, "chosen look", {0.5f, 0}, {10, 10}, {0, 0});
  look.add<eng::Animator>();
  stats.animator = look.handle();
  const char* icons[3] = {"ui/icons/legion.svg", "ui/icons/fireball.svg", "ui/icons/dragon.svg"};
  // The three pictures are laid over each other on one spot, and their handles are stored in the
  // order of the array above.
  for (const char* icon : icons) {
    eng::Image& p = ui::Picture(chosen, std::string("chosen icon ") + icon, icon, {0.5f, 0}, {140, 140}, {0, 30});
    stats.icones.push_back(p.object().handle());
  }
  eng::Label& named = ui::Text(chosen, "chosen name", kKinds[0].name, {0.5f, 0}, {440, 60}, {0, 176}, 42, ui::kInk);
  *chosenName = named.object().handle();
  // The next three loops fill one list by position: names at 0 and 1, values at 2 and 3, gains at
  // 4 and 5. Merging them into a single loop per row would change that order.
  for (int row = 0; row < 2; ++row) {
    float y = 260 + float(row) * 86;
    eng::Label& name = ui::Text(chosen, "stat name " + std::to_string(row), "", {0, 0}, {240, 70}, {34, y}, 36, ui::kInk);
    name.wrap = false;
    name.align = eng::Align::Left;
    stats.txts.push_back(name.object().handle());
  }
  for (int row = 0; row < 2; ++row) {
    float y = 260 + float(row) * 86;
    // The value is right-aligned and ends at 280 + 120 = 400; the gain starts at 408 and is
    // left-aligned, so the two read as a pair whatever their length.
    eng::Label& v = ui::Text(chosen, "stat value " + std::to_string(row), "", {0, 0}, {120, 70}, {280, y}, 40, ui::kInk);
    v.align = eng::Align::Right;
    stats.txts.push_back(v.object().handle());
  }
  for (int row = 0; row < 2; ++row) {
    float y = 260 + float(row) * 86;
    eng::Label& g = ui::Text(chosen, "stat gain " + std::to_string(row), "", {0, 0}, {100, 70}, {408, y}, 34,
                             eng::Color::rgb(0x2E7D32));
    g.align = eng::Align::Left;
    stats.txts.push_back(g.object().handle());
  }
  // Price: coins, then the point.
  ui::Picture(chosen, "price coin", "ui/icons/coin.svg", {0, 0}, {64, 64}, {50, 450});
  eng::Label& price = ui::Text(chosen, "price", "", {0, 0}, {170, 70}, {122, 447}, 46, ui::kInk);
  price.align = eng::Align::Left;
  ui::Picture(chosen, "price point", "ui/icons/star.svg", {0, 0}, {64, 64}, {310, 450});
  eng::Label& pointPrice = ui::Text(chosen, "point price", "1", {0, 0}, {120, 70}, {382, 447}, 46, ui::kInk);
  pointPrice.align = eng::Align::Left;
  // One price label is handed to three components: here, to Switchprices, and as the last entry of
  // the Textswitch's list. Replacing the label means updating all three.
  up.txt = price.object().handle();
  controller.add<Switchprices>().txt = price.object().handle();
  // Positions matter: point price, points balance, coins balance, coin price.
  window.texts = {pointPrice.object().handle(), balanceLabels[0], balanceLabels[1], price.object().handle()};
  eng::Button& upgrade = ui::TextButton(chosen, "upgrade", "Upgrade", {0.5f, 1}, {380, 130}, {0, -40}, [&w, ch] {
    if (auto* u = w.get<Upgradesysteme>(ch)) {
      u->PlayButtonSound();
      u->Upgrade();
    }
  });
  upgrade.text_size = 56;

  // Every kind at its level, right: its figure and its two stats.
  GameObject& table = ui::Node(screen, "all kinds", {1, 0.5f}, {520, 720}, {-24, 70});
  table.add<eng::Panel>();
  auto& figures = controller.add<Switch>();
  // Pointers into the Switch's own lists, in the order of kKinds, so the loop below fills the list
  // belonging to each row.
  std::vector<ObjectHandle>* lists[5] = {&figures.swordmans, &figures.bowmans, &figures.shieldmans, &figures.avatars,
                                         &figures.dragons};
  for (int i = 0; i < 5; ++i) {
    // Rows are 130 apart and 120 high; the last one starts at 560 and ends at 680, inside the
    // 720-high table.
    GameObject& row = ui::Node(table, std::string(kKinds[i].name) + " row", {0, 0}, {480, 120}, {20, 40 + float(i) * 130});
    *lists[i] = Figures(row, kKinds[i]);
    for (int s = 0; s < 2; ++s) {
      eng::Label& v = ui::Text(row, std::string(kKinds[i].name) + " stat " + std::to_string(s), "", {1, 0.5f}, {110, 60},
                               {s == 0 ? -120.0f : 0.0f, 0}, 38, ui::kInk);
      v.align = eng::Align::Right;
      // Two entries per kind: stat s of kind i lands at 2i + s, so the Hero's second stat is entry
      // 7.
      stats.texts.push_back(v.object().handle());
    }
  }

  // The back key runs the same callback as the heading, so both ways out play the sound and load
  // the menu.
  SideScreenBackKey(w, controller, leave);
}

}  // namespace sl
