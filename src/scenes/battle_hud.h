#pragma once
#include "platform/core/handle.h"

namespace eng {
class GameObject;
}

namespace sl {

struct LevelRow;

// The share of the screen's height the HUD's bottom row (unit buttons, gauge, orders)
// takes; the canvas is 1080 high at every shape, so the share holds at all of them.
inline constexpr float kBattleHudBottomShare = 196.0f / 1080.0f;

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
