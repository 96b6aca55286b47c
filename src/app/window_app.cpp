#include "app/window_app.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "app/frame_pacer.h"
#include "app/render_options.h"
#include "app/script_runner.h"
#include "app/window_config.h"
#include "audio/game_clips.h"
#include "platform/audio/world_audio.h"
#include "platform/input/sdl_input.h"
#include "platform/render/renderer.h"
#include "platform/services/browser_opener.h"

namespace sl {

namespace {

double cpu_seconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// Set while the program starts, before main: the start-up line counts from here.
const auto kProgramStart = std::chrono::steady_clock::now();

// The process's peak resident memory in MiB (0 where the system does not say).
double peak_mib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Once, when the first frame is on screen: how long the start took and its memory.
void note_first_frame(const eng::Renderer& renderer, bool& noted) {
  if (noted || renderer.frames_presented() == 0) return;
  noted = true;
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
  std::fprintf(stderr, "siegeline: first frame on screen %.0f ms after start; peak memory %.1f MiB\n", ms, peak_mib());
}

void print_stats(const eng::Renderer& renderer, long frames, double wall, double cpu) {
  long shown = renderer.frames_presented();
  std::fprintf(stderr,
               "siegeline: %ld frames run, %ld presented in %.1f s (%.1f a second); %.2f s of CPU (%.1f %% of a core); "
               "%ld presented in part\n",
               frames, shown, wall, wall > 0 ? double(shown) / wall : 0.0, cpu, wall > 0 ? 100.0 * cpu / wall : 0.0,
               renderer.partial_frames());
}

}  // namespace

int RunWindow(GameSession& session, const AppOptions& options) {
  eng::World& world = session.world();
  if (!world.has_scene(options.scene)) {
    std::fprintf(stderr, "siegeline: there is no scene %d\n", options.scene);
    return 2;
  }
  ParsedScript script;
  if (!options.script.empty() && !ReadScript(options.script, script, std::cerr)) return 2;
  // The command line wins for this run; only what it left alone is remembered.
  const std::filesystem::path config_file = WindowConfigPath();
  WindowConfig config = ReadWindowConfig(config_file);
  const bool size_given = options.width > 0;
  eng::RendererOptions ro = GameRendererOptions();
  ro.width = size_given ? options.width : config.width;
  ro.height = size_given ? options.height : config.height;
  ro.fullscreen = options.fullscreen || config.fullscreen;
  ro.icon = ro.asset_dir / "icons" / "siegeline.svg";
  std::string error;
  auto renderer = eng::Renderer::create_window(ro, error);
  if (!renderer) {
    std::fprintf(stderr, "siegeline: %s\n", error.c_str());
    return 1;
  }
  renderer->attach(world);
  std::fprintf(stderr, "siegeline: drawing with %s%s (%s)\n", renderer->driver_name().c_str(),
               renderer->vsync() ? ", vsync" : "", renderer->choice().c_str());
  eng::WorldAudio audio(world, MakeGameClipsInBackground());
  // Only the window program asks the real browser.
  eng::SystemBrowserOpener browser;
  world.provide<eng::BrowserOpener>(&browser);
  eng::SdlInput input;
  input.attach(renderer->sdl_window(), renderer->sdl_renderer());
  world.load_scene_now(options.scene);

  // The clock is the window program's alone: game code reads the world's time.
  auto started = std::chrono::steady_clock::now();
  double cpu_at_start = cpu_seconds();
  long frames = 0;
  bool first_noted = !options.stats;
  FramePacer pacer;
  int code = 0;
  if (!options.script.empty()) {
    // The script drives the input; the window only shows it, at the game's pace.
    ScriptRunner runner(world, &session.store(), std::cerr, options.script);
    runner.after_frame = [&] {
      note_first_frame(*renderer, first_noted);
      eng::SdlInput::drop_events();
      pacer.wait(1.0 / 60.0);
    };
    code = runner.run(script.commands);
    frames = runner.frames();
  } else {
    world.read_input = [&](eng::World& w) {
      input.pump(w);
      if (w.input().key_down(eng::Key::F11)) renderer->toggle_fullscreen();
    };
    float dt = eng::Time::kFixedStep;
    long shown = -1;
    while (true) {
      world.frame(dt);
      ++frames;
      note_first_frame(*renderer, first_noted);
      if (world.input().quit || world.quit_requested()) break;
      if (options.seconds >= 0 && std::chrono::steady_clock::now() - started >= std::chrono::duration<double>(options.seconds))
        break;
      bool focus = input.has_focus();
      audio.set_quiet(!focus);
      bool paused = world.time_scale() == 0;
      // The cap holds even where vsync is claimed: some drivers return at once.
      // A frame that changed nothing on screen waits for input instead.
      bool still = renderer->frames_presented() == shown;
      shown = renderer->frames_presented();
      dt = float(pacer.wait(FrameBudget(focus, paused), still ? eng::SdlInput::wait_for_event : nullptr));
    }
    world.read_input = nullptr;
  }
  if (options.stats)
    print_stats(*renderer, frames, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                cpu_seconds() - cpu_at_start);
  world.provide<eng::BrowserOpener>(&session.browser());
  if (!size_given) {
    eng::Viewport size = renderer->windowed_size();
    if (size.width >= kMinSide && size.height >= kMinSide) config = {size.width, size.height, config.fullscreen};
  }
  if (!options.fullscreen) config.fullscreen = renderer->fullscreen();
  if (!WriteWindowConfig(config_file, config, error)) std::fprintf(stderr, "siegeline: %s\n", error.c_str());
  renderer->detach(world);
  return code;
}

}  // namespace sl
