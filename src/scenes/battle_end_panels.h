#pragma once
#include "platform/core/handle.h"

namespace eng {
class World;
}

namespace sl {

struct LevelRow;

// The win panel: the medal and coins of the win and the way back to the map. Its
// canvas carries the advert controller that serves both of its buttons (none on
// the last level, where the campaign ends).
struct WinPanel {
  eng::ObjectHandle canvas;
  eng::ObjectHandle rewardLabel;  // the coins of the win
};

// The loss panel: the fallen tower, the way back and a retry; its canvas carries
// the adverts.
struct LossPanel {
  eng::ObjectHandle canvas;
};

WinPanel BuildWinPanel(eng::World& world, const LevelRow& row, eng::ObjectHandle manager);
LossPanel BuildLossPanel(eng::World& world);

}  // namespace sl
