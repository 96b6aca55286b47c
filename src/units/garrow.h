#pragma once
#include "battle/defender.h"
#include "units/arrow_flight.h"

namespace sl {

// The player's arrow: hurts enemy bodies; sticks at -20°, pointing down and forward.
class Garrow : public ArrowFlight<defender> {
 public:
  Garrow();
};

}  // namespace sl
