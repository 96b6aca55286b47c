#pragma once
#include "platform/core/handle.h"
#include "scenes/menu_actions.h"

namespace eng {
class GameObject;
}

namespace sl {

// The menu's panels over its screens. Each returns the root that is shown and
// hidden, built hidden (the story chart, shown once, excepted).
// Sound and the erase of the current campaign.
eng::ObjectHandle BuildOptionsPanel(eng::GameObject& canvas, const MenuActions& actions);
// The erase's confirmation.
eng::ObjectHandle BuildErasePanel(eng::GameObject& canvas, const MenuActions& actions);
eng::ObjectHandle BuildCreditsPanel(eng::GameObject& canvas, const MenuActions& actions);
// The notice of a feature still to come: it closes itself, or on a tap.
eng::ObjectHandle BuildSoonNotice(eng::GameObject& canvas);
// The story of the siege, told on the first start.
eng::ObjectHandle BuildStoryChart(const MenuActions& actions);

}  // namespace sl
