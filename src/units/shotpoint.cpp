/*
 * Passes its own transform and aim fields to the shared aiming step each frame.
 */
#include "units/shotpoint.h"

#include "units/aim_shot_point.h"

namespace sl {

void Shotpoint::Update() { AimShotPoint(transform(), parentX, rotation); }

}  // namespace sl
