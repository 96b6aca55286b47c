#include "app/headless.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/script_runner.h"

namespace sl {

int RunHeadless(GameSession& session, const AppOptions& options) {
  eng::World& world = session.world();
  if (!world.has_scene(options.scene)) {
    std::fprintf(stderr, "siegeline: there is no scene %d\n", options.scene);
    return 2;
  }
  // A script is read whole before anything runs: a wrong line stops it at once.
  ParsedScript script;
  if (!options.script.empty() && !ReadScript(options.script, script, std::cerr)) return 2;
  world.load_scene_now(options.scene);

  long done = 0;
  if (!options.script.empty()) {
    ScriptRunner runner(world, &session.store(), std::cerr, options.script);
    int code = runner.run(script.commands);
    if (code != 0) return code;
    done = runner.frames();
    // With a script and no --seconds, the script's end is the run's end.
    if (options.seconds < 0) return 0;
  }
  double seconds = options.seconds >= 0 ? options.seconds : 10.0;
  long frames = long(std::llround(seconds / eng::Time::kFixedStep));
  for (long i = done; i < frames && !world.quit_requested(); ++i) world.frame(eng::Time::kFixedStep);
  return 0;
}

}  // namespace sl
