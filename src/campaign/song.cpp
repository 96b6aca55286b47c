/*
 * Counts Song objects alone, for the one-per-class check in TransitionCore::Singel.
 */
#include "campaign/song.h"

#include "platform/core/world.h"

namespace sl {

int Song::CountSameClass() const {
  int n = 0;
  world().for_each<Song>([&](Song&) { ++n; });
  return n;
}

}  // namespace sl
