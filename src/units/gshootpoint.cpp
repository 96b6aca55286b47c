/*
 * Re-aims its own transform every frame through AimShotPoint, using parentX and rotation.
 */
#include "units/gshootpoint.h"

#include "units/aim_shot_point.h"

namespace sl {

void Gshootpoint::Update() { AimShotPoint(transform(), parentX, rotation); }

}  // namespace sl
