#include "scenes/first_battle_hints_panel.h"

#include "battle/first_battle_hints.h"
#include "scenes/ui_build.h"

namespace sl {

void BuildFirstBattleHints(eng::GameObject& hud) {
  eng::GameObject& plate = ui::Node(hud, "hint plate", {0.5f, 0}, {860, 64}, {0, 300});
  plate.add<eng::Image>("", eng::Color::rgb(0x2A1E14, FirstBattleHints::kPlateAlpha));
  eng::Label& text = ui::Text(plate, "hint", "", {0.5f, 0.5f}, {840, 56}, {}, 30, ui::kGold);
  text.wrap = false;
  text.shrink_to_fit = true;  // the longest hint stays on its plate at every size
  plate.add<FirstBattleHints>();
}

}  // namespace sl
