/*
 * Removes the object that carries the behaviour from its world.
 */
#include "camera/destroy.h"

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace sl {

void Destroy::Dest() { world().destroy(object()); }

}  // namespace sl
