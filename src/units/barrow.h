#pragma once
#include "battle/gdefender.h"
#include "units/arrow_flight.h"

namespace sl {

// The enemy's arrow: hurts player bodies; sticks at -140°, pointing down and
// forward towards the player's end.
class Barrow : public ArrowFlight<gdefender> {
 public:
  Barrow();
};

}  // namespace sl
