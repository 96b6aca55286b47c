/*
 * Fetches the world's UiSystem on attaching, for the call's effect alone.
 */
#include "platform/ui/canvas.h"

#include "platform/core/object.h"
#include "platform/ui/ui_system.h"

namespace eng {

void Canvas::on_attach() { ui::UiSystem::of(world()); }

}  // namespace eng
