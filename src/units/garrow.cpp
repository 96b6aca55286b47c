#include "units/garrow.h"

namespace sl {

Garrow::Garrow() : ArrowFlight(0, -20) {}

}  // namespace sl
