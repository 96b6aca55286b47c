#include "units/barrow.h"

namespace sl {

Barrow::Barrow() : ArrowFlight(20, -140) {}

}  // namespace sl
