/*
 * Counts Sing objects alone, so TransitionCore::Singel keeps one beside the other covers.
 */
#include "campaign/sing.h"

#include "platform/core/world.h"

namespace sl {

int Sing::CountSameClass() const {
  int n = 0;
  world().for_each<Sing>([&](Sing&) { ++n; });
  return n;
}

}  // namespace sl
