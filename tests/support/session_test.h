#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "app/game_session.h"
#include "platform/core/world.h"
#include "support/world_steps.h"

namespace sltest {

// A whole game in memory, as the program runs it: the store, the services and every
// scene registered; no scene is loaded yet and the log stays quiet.
class SessionTest : public ::testing::Test {
 protected:
  explicit SessionTest(uint64_t seed) {
    session.open_in_memory(seed);
    w = &session.world();
    w->echo_log = false;
  }
  void frames(long n) { Frames(*w, n); }
  void seconds(double s) { Seconds(*w, s); }

  sl::GameSession session;
  eng::World* w = nullptr;
};

}  // namespace sltest
