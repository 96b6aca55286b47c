#pragma once
#include "app/game_session.h"

namespace sl {

// The game in a resizable window: runs frames at the measured real time until
// the player quits. Returns the exit code.
int RunWindow(GameSession& session, const AppOptions& options);

}  // namespace sl
