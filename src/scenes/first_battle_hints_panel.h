#pragma once

namespace eng {
class GameObject;
}

namespace sl {

// Level 1's hint plate under the battle clock, clear of the field's ground.
void BuildFirstBattleHints(eng::GameObject& hud);

}  // namespace sl
