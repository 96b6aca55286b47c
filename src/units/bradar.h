#pragma once
#include "units/tower_radar.h"

namespace sl {

// The radar of a enemy defensive archer: finds the closest "Soldiers" body by the
// linear lane weight and turns its object's right direction to (object − w), away from the target.
class Bradar : public TowerRadar<EnemyRadarSide> {};

}  // namespace sl
