#pragma once
#include "platform/core/handle.h"

namespace eng {
class GameObject;
}

namespace sl {

struct LevelRow;

// The two tower health sliders, top centre.
struct TowerBars {
  eng::ObjectHandle player, enemy;
};

// The small pieces of the battle HUD; each is built on the HUD canvas.
// Stars, top left: returns the label carrying StarsDisplay.
eng::ObjectHandle BuildStarsBox(eng::GameObject& hud, const LevelRow& row);
// The fighter counter under the stars: returns its count label.
eng::ObjectHandle BuildFighterCounter(eng::GameObject& hud, const LevelRow& row);
TowerBars BuildTowerBars(eng::GameObject& hud);
// The battle time, under the tower bars.
void BuildBattleClock(eng::GameObject& hud);
// Pause, double speed, double income and zoom, top right.
void BuildControlButtons(eng::GameObject& hud, eng::ObjectHandle manager, eng::ObjectHandle camera);
// The deployment gauge, bottom centre: returns the slider carrying Timer.
eng::ObjectHandle BuildDeploymentGauge(eng::GameObject& hud);

}  // namespace sl
