#pragma once
#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

// Shows a panel of the battle screen (pause, win, loss); nothing when it is gone.
void ShowPanel(eng::World& world, eng::ObjectHandle panel);
void HidePanel(eng::World& world, eng::ObjectHandle panel);

// The end of a battle turns the battle music off (the music source on the main camera).
void SilenceBattleMusic(eng::World& world);

}  // namespace sl
