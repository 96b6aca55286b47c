/*
 * Switches off the object that carries the behaviour, without destroying it.
 */
#include "campaign/inactivate_auto.h"

#include "platform/core/object.h"

namespace sl {

void InactivateAuto::SetSoonInActive() { object().SetActive(false); }

}  // namespace sl
