/*
 * Destroys its own object, directly or by operation name; other names return false.
 */
#include "units/unit_life.h"

#include "platform/core/world.h"

namespace sl {

void UnitLife::Destroy() { world().destroy(object()); }

bool UnitLife::Invoke(std::string_view operation) {
  if (operation != "Destroy") return false;
  Destroy();
  return true;
}

}  // namespace sl
