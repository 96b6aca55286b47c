#include "app/window_app.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/render_options.h"
#include "app/window_config.h"
#include "audio/game_clips.h"
#include "platform/audio/world_audio.h"
#include "platform/input/sdl_input.h"
#include "platform/render/renderer.h"
#include "platform/services/browser_opener.h"

namespace sl {

namespace {

using Clock = std::chrono::steady_clock;

// How long a frame should last when nothing else paces it: 60 Hz, about 10 Hz
// without focus, 30 Hz while the game is paused (real-time panels still move).
double frame_budget(bool focus, bool paused) {
  if (!focus) return 1.0 / 10.0;
  return paused ? 1.0 / 30.0 : 1.0 / 60.0;
}

}  // namespace

int RunWindow(GameSession& session, const AppOptions& options) {
  eng::World& world = session.world();
  if (!world.has_scene(options.scene)) {
    std::fprintf(stderr, "siegeline: there is no scene %d\n", options.scene);
    return 2;
  }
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
  std::fprintf(stderr, "siegeline: drawing with %s%s\n", renderer->driver_name().c_str(),
               renderer->vsync() ? " (vsync)" : "");
  eng::WorldAudio audio(world, MakeGameClips());
  // Only the window program asks the real browser.
  eng::SystemBrowserOpener browser;
  world.provide<eng::BrowserOpener>(&browser);
  eng::SdlInput input;
  input.attach(renderer->sdl_window(), renderer->sdl_renderer());
  world.read_input = [&](eng::World& w) {
    input.pump(w);
    if (w.input().key_down(eng::Key::F11)) renderer->toggle_fullscreen();
  };
  world.load_scene_now(options.scene);

  // The clock is the window program's alone: game code reads the world's time.
  Clock::time_point last = Clock::now();
  float dt = eng::Time::kFixedStep;
  while (true) {
    Clock::time_point begun = Clock::now();
    world.frame(dt);
    if (world.input().quit || world.quit_requested()) break;
    bool focus = input.has_focus();
    audio.set_quiet(!focus);
    bool paused = world.time_scale() == 0;
    // Vsync paces a focused, running game where it really blocks; some
    // drivers claim it and return at once, so the cap holds in every case.
    double budget = frame_budget(focus, paused);
    double spent = std::chrono::duration<double>(Clock::now() - begun).count();
    bool paced = renderer->vsync() && focus && !paused && spent > budget * 0.75;
    if (!paced && spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    Clock::time_point now = Clock::now();
    dt = float(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  world.read_input = nullptr;
  world.provide<eng::BrowserOpener>(&session.browser());
  if (!size_given) {
    eng::Viewport size = renderer->windowed_size();
    if (size.width >= kMinSide && size.height >= kMinSide) config = {size.width, size.height, config.fullscreen};
  }
  if (!options.fullscreen) config.fullscreen = renderer->fullscreen();
  if (!WriteWindowConfig(config_file, config, error)) std::fprintf(stderr, "siegeline: %s\n", error.c_str());
  renderer->detach(world);
  return 0;
}

}  // namespace sl
