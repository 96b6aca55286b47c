#include "scenes/destroy_on_cue.h"

#include "platform/core/world.h"

namespace sl {

void DestroyOnCue::Destroy() { world().destroy(object()); }

bool DestroyOnCue::Invoke(std::string_view operation) {
  if (operation != "Destroy") return false;
  Destroy();
  return true;
}

}  // namespace sl
