/*
 * Looks the target up by handle at each call, so no pointer is kept between frames.
 */
#include "units/appattacker.h"

#include "platform/core/world.h"

namespace sl {

eng::GameObject* appattacker::target() const { return world().get(currentTarget); }

}  // namespace sl
