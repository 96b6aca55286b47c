#pragma once
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace sl {

// The menu's best-times window over `canvas`: both modes' level times and totals,
// both leaderboards, the maker's two pages; `menu` is hidden while it is open.
// Also places the run's leaderboard link. Returns the object holding `BetsScores`;
// the window's root is `bestScores` on it.
eng::GameObject& ScoresWindow(eng::GameObject& canvas, eng::ObjectHandle menu);
// The window's controller in this scene, for the menu's star button and the back key.
void OpenScores(eng::World& w);
void CloseScores(eng::World& w);

}  // namespace sl
