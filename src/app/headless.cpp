#include "app/headless.h"

#include <cmath>
#include <cstdio>

namespace sl {

int RunHeadless(GameSession& session, const AppOptions& options) {
  eng::World& world = session.world();
  if (!world.has_scene(options.scene)) {
    std::fprintf(stderr, "siegeline: there is no scene %d\n", options.scene);
    return 2;
  }
  world.load_scene_now(options.scene);
  double seconds = options.seconds >= 0 ? options.seconds : 10.0;
  long frames = long(std::llround(seconds / eng::Time::kFixedStep));
  for (long i = 0; i < frames && !world.quit_requested(); ++i) world.frame(eng::Time::kFixedStep);
  return 0;
}

}  // namespace sl
