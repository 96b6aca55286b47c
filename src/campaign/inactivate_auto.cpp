#include "campaign/inactivate_auto.h"

#include "platform/core/object.h"

namespace sl {

void InactivateAuto::SetSoonInActive() { object().SetActive(false); }

bool InactivateAuto::Invoke(std::string_view op) {
  if (op != "SetSoonInActive") return false;
  SetSoonInActive();
  return true;
}

}  // namespace sl
