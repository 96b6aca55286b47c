/*
 * Counts Singelton objects alone, so a Sing or Song never displaces it.
 */
#include "campaign/singelton.h"

#include "platform/core/world.h"

namespace sl {

int Singelton::CountSameClass() const {
  int n = 0;
  world().for_each<Singelton>([&](Singelton&) { ++n; });
  return n;
}

}  // namespace sl
