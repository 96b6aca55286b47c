/*
 * Builds the screen where a kind is picked, read and upgraded: the balances and kind buttons, then
 * the chosen kind's panel, then the table of every kind. The pieces meet in one controller object,
 * whose components receive the label handles and are what the buttons call. Build order matters:
 * the chosen panel wires components and balance labels that must already exist, and it creates the
 * stats component that the table then adds to. Callbacks keep the controller's handle and look its
 * components up at each press, but they hold the world by reference, so it must outlive them.
 */
#include "scenes/upgrade_scene.h"

#include <array>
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
  const char* stats[2];  // the table's captions under its two figures
};
// The order is a shared index: it is passed to SwitchElement, finds the kind's mark and picks the
// list in AllKindsTable, where Hero (3) fills avatars. The loops count to a literal 5, so a new
// kind needs those bounds and that list array changed too.
constexpr Kind kKinds[] = {{"Swordsman", "ui/icons/sword.svg", {"damage", "health"}},
                           {"Bowman", "ui/icons/bow.svg", {"damage", "health"}},
                           {"Shield-man", "ui/icons/shield.svg", {"damage", "health"}},
                           {"Hero", "ui/icons/fireball.svg", {"damage", "aim"}},
                           {"Dragon", "ui/icons/dragon.svg", {"burn", "loops"}}};

// One figure per level: the kind's picture with its level and a star per level.
std::vector<ObjectHandle> Figures(GameObject& slot, const Kind& kind) {
  std::vector<ObjectHandle> out;
  // Levels count from 0 and are shown plus one. At level 4 the label reads "Level 5" and five
  // stars run from x 92 to 92 + 4 * 26 + 26 = 222, inside the 230 wide node.
  for (int level = 0; level < 5; ++level) {
    GameObject& f = ui::Node(slot, std::string(kind.name) + " figure " + std::to_string(level + 1), {0, 0.5f}, {230, 100});
    ui::Picture(f, "picture", kind.icon, {0, 0.5f}, {84, 84}, {0, 0});
    for (int s = 0; s <= level; ++s) ui::Picture(f, "star", "ui/icons/star.svg", {0, 0.5f}, {26, 26}, {92 + float(s) * 26, 26});
    ui::Text(f, "level", "Level " + std::to_string(level + 1), {0, 0.5f}, {140, 44}, {92, -14}, 32, ui::kInk).align =
        eng::Align::Left;
    // The five figures of a kind lie on the same spot, so each starts hidden; the handles are
    // returned in level order.
    f.SetActive(false);
    out.push_back(f.handle());
  }
  return out;
}

// The balances, top right: upgrade points, then coins; the handles of their labels.
struct BalanceLayout {
  // On the 250 wide plate the icon covers 12 to 82 and the label 86 to 236, so there is little
  // room to widen either. The step of 104 leaves 8 between plates 96 high.
  eng::Vec2 size{250, 96};
  float right = -24, firstTop = 24, step = 104;
  eng::Vec2 iconSize{70, 70};
  float iconLeft = 12;
  eng::Vec2 labelSize{150, 80};
  float labelRight = -14, textSize = 46;
};
constexpr BalanceLayout kBalance;

std::array<ObjectHandle, 2> UpgradeBalances(GameObject& screen) {
  const char* names[2] = {"points", "coins"};
  const char* icons[2] = {"ui/icons/star.svg", "ui/icons/coin.svg"};
  std::array<ObjectHandle, 2> labels;
  GameObject* boxes[2];
  for (int i = 0; i < 2; ++i)
    boxes[i] = &ui::Node(screen, std::string(names[i]) + " balance", {1, 0}, kBalance.size,
                         {kBalance.right, kBalance.firstTop + float(i) * kBalance.step});
  for (int i = 0; i < 2; ++i) {
    auto& plate = boxes[i]->add<eng::Panel>();
    plate.border_scale = 0.6f;
    plate.color = eng::Color::rgb(0x6B4A2E);
    ui::Picture(*boxes[i], "icon", icons[i], {0, 0.5f}, kBalance.iconSize, {kBalance.iconLeft, 0});
    eng::Label& l = ui::Text(*boxes[i], names[i], "0", {1, 0.5f}, kBalance.labelSize, {kBalance.labelRight, 0},
                             kBalance.textSize, ui::kParchment);
    l.align = eng::Align::Right;
    l.shrink_to_fit = true;  // up to 2 147 483 647 on one line
    labels[size_t(i)] = l.object().handle();
  }
  return labels;
}

// The kinds, left: a button each; the chosen one is marked and named in `chosenName`,
// which the chosen kind's panel fills in.
void KindPicker(eng::World& w, GameObject& screen, ObjectHandle ch, std::shared_ptr<ObjectHandle> chosenName) {
  GameObject& kinds = ui::Node(screen, "kinds", {0, 0.5f}, {340, 720}, {24, 70});
  kinds.add<eng::Panel>();
  // Shared by the five callbacks, since each is made while the list is still filling. With a copy
  // of the vector, the first button would know only its own mark and could not clear the others.
  auto marks = std::make_shared<std::vector<ObjectHandle>>();
  for (int i = 0; i < 5; ++i) {
    float y = 30 + float(i) * 134;
    // The mark is 16 wider and 12 taller than its button and starts 6 higher, so a gold edge of 8
    // shows at the sides and 6 above and below.
    GameObject& mark = ui::Node(kinds, std::string(kKinds[i].name) + " mark", {0.5f, 0}, {320, 132}, {0, y - 6});
    mark.add<eng::Image>("", ui::kGold);
    mark.SetActive(i == 0);
    marks->push_back(mark.handle());
    eng::Button& b = ui::TextButton(kinds, kKinds[i].name, kKinds[i].name, {0.5f, 0}, {304, 120}, {0, y},
                                    [&w, ch, i, marks, chosenName] {
                                      // Without the controller only the sound and the switch are
                                      // skipped; the marks and the name still follow the press.
                                      if (auto* u = w.get<Upgradesysteme>(ch)) {
                                        u->PlayButtonSound();
                                        u->SwitchElement(i);
                                      }
                                      for (size_t k = 0; k < marks->size(); ++k)
                                        if (GameObject* m = w.get((*marks)[k])) m->SetActive(int(k) == i);
                                      WriteLabelText(w, *chosenName, kKinds[i].name);
                                    });
    b.icon = kKinds[i].icon;
    b.text_size = 28;
  }
}

// The chosen kind's two stats, a row each: its name, its value, the gain of the
// next level; all names first, then the values, then the gains.
struct StatColumn {
  const char* name;
  float x, width, textSize;
  eng::Align align;
  eng::Color colour;
};
// Inside the panel's frame on both sides.
constexpr StatColumn kStatColumns[] = {
    {"stat name ", 52, 220, 36, eng::Align::Left, ui::kInk},
    {"stat value ", 272, 110, 40, eng::Align::Right, ui::kInk},
    {"stat gain ", 392, 90, 34, eng::Align::Left, eng::Color::rgb(0x2E7D32)},
};
// The rows start at 260 and 346, so the second ends at 416, clear of the price row that begins at
// 447.
constexpr float kStatTop = 260, kStatStep = 86, kStatHeight = 70;

void ChosenKindStats(GameObject& chosen, Changetext& stats) {
  // An entry's index in txts is column * 2 + row: the second stat's value is 1 * 2 + 1 = 3.
  // Swapping the loops would change that order.
  for (const StatColumn& c : kStatColumns)
    for (int row = 0; row < 2; ++row) {
      eng::Label& l = ui::Text(chosen, c.name + std::to_string(row), "", {0, 0}, {c.width, kStatHeight},
                               {c.x, kStatTop + float(row) * kStatStep}, c.textSize, c.colour);
      // Comparing addresses works because c is a reference into the table; with a copy the test
      // would fail for every column and the names would keep their default wrapping.
      if (&c == &kStatColumns[0]) l.wrap = false;
      l.align = c.align;
      stats.txts.push_back(l.object().handle());
    }
}

// The price of the next level, coins then the point, and the upgrade button.
void ChosenKindPrice(eng::World& w, GameObject& chosen, GameObject& controller, const std::array<ObjectHandle, 2>& balances) {
  ObjectHandle ch = controller.handle();
  ui::Picture(chosen, "price coin", "ui/icons/coin.svg", {0, 0}, {64, 64}, {50, 450});
  eng::Label& price = ui::Text(chosen, "price", "", {0, 0}, {170, 70}, {122, 447}, 46, ui::kInk);
  price.align = eng::Align::Left;
  ui::Picture(chosen, "price point", "ui/icons/star.svg", {0, 0}, {64, 64}, {310, 450});
  eng::Label& pointPrice = ui::Text(chosen, "point price", "1", {0, 0}, {120, 70}, {382, 447}, 46, ui::kInk);
  pointPrice.align = eng::Align::Left;
  // Both get results are used unchecked, so the controller must already carry Upgradesysteme and
  // Textswitch.
  controller.get<Upgradesysteme>()->txt = price.object().handle();
  controller.add<Switchprices>().txt = price.object().handle();
  // By position: point price, points balance, coins balance, coin price. The middle two rely on
  // the order UpgradeBalances returns.
  controller.get<Textswitch>()->texts = {pointPrice.object().handle(), balances[0], balances[1], price.object().handle()};
  eng::Button& upgrade = ui::TextButton(chosen, "upgrade", "Upgrade", {0.5f, 1}, {380, 130}, {0, -40}, [&w, ch] {
    if (auto* u = w.get<Upgradesysteme>(ch)) {
      u->PlayButtonSound();
      u->Upgrade();
    }
  });
  upgrade.text_size = 56;
}

// The selected kind, centre: its look and icon, its name, its stats and its price.
Changetext& ChosenKindPanel(eng::World& w, GameObject& screen, GameObject& controller,
                            const std::array<ObjectHandle, 2>& balances, ObjectHandle& chosenName) {
  GameObject& chosen = ui::Node(screen, "chosen kind", {0.5f, 0.5f}, {520, 720}, {-90, 70});
  chosen.add<eng::Panel>();
  auto& stats = controller.add<Changetext>();
  GameObject& look = ui::Node(chosen, "chosen look", {0.5f, 0}, {10, 10}, {0, 0});
  look.add<eng::Animator>();
  stats.animator = look.handle();
  const char* icons[3] = {"ui/icons/legion.svg", "ui/icons/fireball.svg", "ui/icons/dragon.svg"};
  for (const char* icon : icons) {
    eng::Image& p = ui::Picture(chosen, std::string("chosen icon ") + icon, icon, {0.5f, 0}, {140, 140}, {0, 30});
    stats.icones.push_back(p.object().handle());
  }
  eng::Label& named = ui::Text(chosen, "chosen name", kKinds[0].name, {0.5f, 0}, {440, 60}, {0, 176}, 42, ui::kInk);
  // Fills the handle that the kind buttons read through their shared pointer when pressed.
  chosenName = named.object().handle();
  ChosenKindStats(chosen, stats);
  ChosenKindPrice(w, chosen, controller, balances);
  return stats;
}

// Every kind at its level, right: its figure and its two stats.
void AllKindsTable(GameObject& screen, GameObject& controller, Changetext& stats) {
  GameObject& table = ui::Node(screen, "all kinds", {1, 0.5f}, {520, 720}, {-24, 70});
  table.add<eng::Panel>();
  auto& figures = controller.add<Switch>();
  std::vector<ObjectHandle>* lists[5] = {&figures.swordmans, &figures.bowmans, &figures.shieldmans, &figures.avatars,
                                         &figures.dragons};
  for (int i = 0; i < 5; ++i) {
    GameObject& row = ui::Node(table, std::string(kKinds[i].name) + " row", {0, 0}, {470, 120}, {30, 40 + float(i) * 130});
    *lists[i] = Figures(row, kKinds[i]);
    for (int s = 0; s < 2; ++s) {
      const std::string stat = std::string(kKinds[i].name) + " stat " + std::to_string(s);
      const float x = s == 0 ? -130.0f : -16.0f;  // clear of the table's frame
      eng::Label& v = ui::Text(row, stat, "", {1, 0.5f}, {100, 56}, {x, -10}, 38, ui::kInk);
      v.align = eng::Align::Right;
      // Two entries per kind, in kind order: the dragon's second figure is at 4 * 2 + 1 = 9.
      // Captions stay out of the list, as they would shift these positions.
      stats.texts.push_back(v.object().handle());
      // What the figure is: the columns mean other things for the hero and the dragon.
      eng::Label& caption = ui::Text(row, stat + " caption", kKinds[i].stats[s], {1, 0.5f}, {100, 30}, {x, 34}, 24,
                                     eng::Color::rgb(0x6B4A2E), false);
      caption.align = eng::Align::Right;
      caption.shrink_to_fit = true;
    }
  }
}

}  // namespace

void BuildUpgradeScene(eng::World& w) {
  SideScreenCamera(w);

  GameObject& screen = SideScreenCanvas(w, "upgrade screen");

  GameObject& controller = w.create("Upgrade Controller");
  controller.add<Textswitch>();
  controller.add<Upgradesysteme>().button = std::string(clip::kButton);
  ObjectHandle ch = controller.handle();
  // One action for both the heading and the back key. It captures the handle by value, so it does
  // not depend on this function's locals after the scene is built.
  auto leave = [&w, ch] {
    if (auto* u = w.get<Upgradesysteme>(ch)) u->PlayButtonSound();
    if (auto* t = w.get<Textswitch>(ch)) t->LoadMenu();
  };
  SideScreenHeading(screen, "upgrade", "Upgrades", leave);

  std::array<ObjectHandle, 2> balances = UpgradeBalances(screen);
  // Still an unset handle when the buttons capture it; the name label is created only in
  // ChosenKindPanel.
  auto chosenName = std::make_shared<ObjectHandle>();
  KindPicker(w, screen, ch, chosenName);
  Changetext& stats = ChosenKindPanel(w, screen, controller, balances, *chosenName);
  AllKindsTable(screen, controller, stats);

  SideScreenBackKey(w, controller, leave);
}

}  // namespace sl
