#pragma once
#include <string>

#include "app/game_session.h"

namespace sl {

// Draws the world as it stands into a 1920x1080 PNG: through the world's
// renderer when it has one, else through a short-lived offscreen one.
bool SaveScreenshot(eng::World& world, const std::string& path);

// `--headless --screenshot FILE`: runs the scene for --seconds (0.5 s unless
// given, or the script) with an offscreen renderer attached, then saves the frame.
int RunScreenshot(GameSession& session, const AppOptions& options);

}  // namespace sl
