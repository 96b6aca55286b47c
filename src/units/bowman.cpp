/*
 * Runs the shared start, then gives the unit its initial scale.
 */
#include "units/bowman.h"

namespace sl {

void bowman::Start() {
  BowShot::Start();
  xScale = -kUnitScaleX;
  yScale = kUnitScaleY;
  transform().local_scale = {xScale, yScale, 0};
}

}  // namespace sl
