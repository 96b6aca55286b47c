/*
 * Passes a press on to the first match manager found, and does nothing without one.
 */
#include "battle/reload.h"

#include "battle/scropts_manager.h"
#include "platform/core/world.h"

namespace sl {

void Reload::Retry() {
  if (auto* manager = world().find_first<ScroptsManager>()) manager->Retry();
}

}  // namespace sl
