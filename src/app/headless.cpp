#include "app/headless.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/script_runner.h"
#include "audio/game_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio.h"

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
  // A scripted run records every sound it starts, for the script's sound checks.
  std::optional<eng::ClipLibrary> clips;
  std::optional<eng::RecordingAudio> audio;
  if (!options.script.empty()) {
    clips.emplace(MakeGameClips());
    audio.emplace(&*clips, &world.time());
    eng::InstallAudio(world, &*audio);
  }
  struct Withdraw {
    eng::World& world;
    bool installed;
    ~Withdraw() {
      if (installed) eng::InstallAudio(world, nullptr);
    }
  } withdraw{world, audio.has_value()};
  // The frame's shape decides the layout, so it is set before the scene is built.
  if (options.width > 0) world.viewport() = {options.width, options.height};
  world.viewport().pixels_per_point = options.pixel_ratio;
  world.load_scene_now(options.scene);

  long done = 0;
  if (!options.script.empty()) {
    ScriptRunner runner(world, &session.store(), std::cerr, options.script);
    runner.set_audio(&*audio);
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
