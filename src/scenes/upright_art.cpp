/*
 * Sets the sign of the local y scale from the z rotation, anew each frame.
 */
#include "scenes/upright_art.h"

#include <cmath>

#include "platform/core/object.h"

namespace sl {

void UprightArt::Update() {
  float facing = transform().rotation().euler_z();
  // Starting from the magnitude keeps an already mirrored picture from flipping back on the next
  // frame.
  float y = std::fabs(transform().local_scale.y);
  transform().local_scale.y = std::fabs(facing) > 90 ? -y : y;
}

}  // namespace sl
