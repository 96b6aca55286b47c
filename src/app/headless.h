#pragma once
#include "app/game_session.h"

namespace sl {

// Runs the game loop with no window on a fixed step, at full speed. Returns the exit code.
int RunHeadless(GameSession& session, const AppOptions& options);

}  // namespace sl
