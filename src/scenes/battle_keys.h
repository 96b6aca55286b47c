#pragma once
#include <span>

#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

struct BattleScreen;

// The battle's keys: 1 to 3 pick the unit kinds, Q W E give the orders, the row
// below (A to J) the powers, Z zooms, X and C the boosts, P pauses; Enter deploys
// at the column's marked height, Up and Down move it. A controller's X Y A give
// the orders, its shoulders pick the kind and a trigger deploys. Space (gauge,
// fireball) and Escape (pause) stay with what reads them.
void AddBattleKeys(eng::World& w, const BattleScreen& screen, eng::ObjectHandle column);

// One line of the controls as the pause panel's page and --help tell them.
struct ControlLine {
  const char* keys;
  const char* pad;  // a controller's buttons; empty: none
  const char* what;
};
std::span<const ControlLine> ControlLines();

}  // namespace sl
