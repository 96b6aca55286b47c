#include "units/bowman.h"

namespace sl {

void bowman::Start() {
  BowShot::Start();
  xScale = -0.3f;
  yScale = 0.24f;
  transform().local_scale = {-0.3f, 0.24f, 0};
}

}  // namespace sl
