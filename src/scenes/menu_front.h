#pragma once
#include "platform/core/handle.h"
#include "scenes/menu_actions.h"

namespace eng {
class GameObject;
}

namespace sl {

// The menu's own screens: the title, the main column, the two campaign cards and
// the difficulty panel, and the way back to the main column.
struct CampaignCards {
  eng::ObjectHandle normal, insane;                  // the cards, shown and hidden
  eng::ObjectHandle normalProgress, insaneProgress;  // each campaign's progress picture
};

struct DifficultyPanel {
  eng::ObjectHandle panel;
  eng::ObjectHandle normal, hard, insane;  // the highlight of each choice
};

// The title and its line; returns the title's stick.
eng::ObjectHandle BuildMenuTitle(eng::GameObject& canvas);
// Play, options, credits and quit with the daily reward beside them, and the
// leaderboards button in the top-right corner; returns the column.
eng::ObjectHandle BuildMainButtons(eng::GameObject& canvas, const MenuActions& actions);
CampaignCards BuildCampaignCards(eng::GameObject& canvas, const MenuActions& actions);
// The three difficulties and the way on to the map.
DifficultyPanel BuildDifficultyPanel(eng::GameObject& canvas, const MenuActions& actions);
// The back button to the main column, top left; hidden on the main column itself.
eng::ObjectHandle BuildBackToMain(eng::GameObject& canvas, const MenuActions& actions);

}  // namespace sl
