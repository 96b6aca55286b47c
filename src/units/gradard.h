#pragma once
#include "units/tower_radar.h"

namespace sl {

// The radar of a player defensive archer: finds the closest "enemy" body by the
// linear lane weight and turns its object's right direction to (w − object).
class Gradard : public TowerRadar<PlayerRadarSide> {};

}  // namespace sl
