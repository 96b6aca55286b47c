/*
 * Builds the three unit buttons of the battle and wires them to each other. BuildUnitButtons first
 * creates every slot with its button, cost and highlight line, then gives each button its
 * readiness check, refusal shake and Defenderbutton. The index i stands for the same kind in the
 * table, the tokens, the buttons and the lines, so their orders must agree.
 */
#include "scenes/unit_buttons.h"

#include <string>

#include "base/refusal_shake.h"
#include "base/tags.h"
#include "battle/defenderbutton.h"
#include "battle/unit_button_readiness.h"
#include "platform/ui/line_layout.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;

struct UnitKindButton {
  const char* name;
  const char* icon;
  int cost;  // stars
};
constexpr UnitKindButton kUnitKindButtons[3] = {
    {"swordsman", "ui/icons/sword.svg", 2}, {"bowman", "ui/icons/bow.svg", 4}, {"shieldman", "ui/icons/shield.svg", 6}};

// A unit button: the kind's icon, its cost in stars, and the highlight line under it.
eng::ObjectHandle UnitButton(GameObject& hud, const UnitKindButton& kind, eng::Vec2 position,
                             eng::ObjectHandle& line_out) {
  const std::string name = kind.name;
  // Low and compact: the deployment column on the field stays free above them.
  GameObject& slot = ui::Node(hud, name + " slot", {0, 1}, {150, 160}, position);
  eng::Button& b = ui::IconButton(slot, name, kind.icon, {0.5f, 0}, {136, 136}, {0, 0}, {});
  // Star and number are children of the button and move with it, while the line belongs to the
  // slot and stays put.
  ui::Picture(b.object(), name + " cost star", "ui/icons/star.svg", {1, 1}, {54, 54}, {4, 4});
  ui::Text(b.object(), name + " cost", std::to_string(kind.cost), {1, 1}, {44, 54}, {-50, 4}, 40, ui::kInk);
  GameObject& line = ui::Node(slot, name + " line", {0.5f, 1}, {128, 14}, {0, 0});
  line.set_tag(std::string(tags::kElectricLines));
  line.add<eng::Image>("", eng::Color::rgb(0x5FE1FF));
  line.SetActive(false);
  line_out = line.handle();
  return b.object().handle();
}

}  // namespace

UnitButtons BuildUnitButtons(GameObject& hud, const std::array<eng::ObjectHandle, 3>& tokens) {
  eng::World& w = hud.world();
  UnitButtons units;
  eng::LineLayout row = eng::LineLayout::Row({24, -16}, 160);
  for (size_t i = 0; i < 3; ++i) units.buttons[i] = UnitButton(hud, kUnitKindButtons[i], row.next(), units.lines[i]);
  // Each button lights its own line and puts out the other two.
  for (size_t i = 0; i < 3; ++i) {
    GameObject* b = w.get(units.buttons[i]);
    // The cost comes from the same row as the printed number, so the two agree.
    b->add<UnitButtonReadiness>().cost = kUnitKindButtons[i].cost;
    b->add<RefusalShake>();
    auto& db = b->add<Defenderbutton>();
    db.defenderToken = tokens[i];
    db.electricLine = units.lines[i];
    for (size_t j = 0; j < 3; ++j)
      if (j != i) db.otherElectricLine.push_back(units.lines[j]);
    eng::ObjectHandle self = units.buttons[i];
    // A tap looks the component up by handle and does nothing if it is gone; `w` is held by
    // reference and must outlive the button.
    b->get<eng::Button>()->on_click = [&w, self] {
      if (auto* d = w.get<Defenderbutton>(self)) d->OnTap();
    };
  }
  return units;
}

}  // namespace sl
