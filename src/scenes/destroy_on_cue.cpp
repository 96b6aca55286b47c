/*
 * Removes the behaviour's own object through the world that holds it.
 */
#include "scenes/destroy_on_cue.h"

#include "platform/core/world.h"

namespace sl {

void DestroyOnCue::Destroy() { world().destroy(object()); }

}  // namespace sl
