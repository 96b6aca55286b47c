#include "app/window_app.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "app/frame_pacer.h"
#include "app/render_options.h"
#include "audio/game_clips.h"
#include "platform/audio/world_audio.h"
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

WindowApp::WindowApp(GameSession& session, const AppOptions& options) : session_(session), options_(options) {}

std::unique_ptr<WindowApp> WindowApp::open(GameSession& session, const AppOptions& options, int& code) {
  std::unique_ptr<WindowApp> app(new WindowApp(session, options));
  if (!app->open_window(code)) return nullptr;
  return app;
}

bool WindowApp::open_window(int& code) {
  eng::World& world = session_.world();
  if (!world.has_scene(options_.scene)) {
    std::fprintf(stderr, "siegeline: there is no scene %d\n", options_.scene);
    code = 2;
    return false;
  }
  if (!options_.script.empty() && !ReadScript(options_.script, script_, std::cerr)) {
    code = 2;
    return false;
  }
  // The command line wins for this run; only what it left alone is remembered.
  config_file_ = WindowConfigPath();
  config_ = ReadWindowConfig(config_file_);
  size_given_ = options_.width > 0;
  eng::RendererOptions ro = GameRendererOptions();
  ro.width = size_given_ ? options_.width : config_.width;
  ro.height = size_given_ ? options_.height : config_.height;
  ro.fullscreen = options_.fullscreen || config_.fullscreen;
  ro.icon = ro.asset_dir / "icons" / "siegeline.svg";
  std::string error;
  renderer_ = eng::Renderer::create_window(ro, error);
  if (!renderer_) {
    std::fprintf(stderr, "siegeline: %s\n", error.c_str());
    code = 1;
    return false;
  }
  renderer_->attach(world);
  std::fprintf(stderr, "siegeline: drawing with %s%s (%s)\n", renderer_->driver_name().c_str(),
               renderer_->vsync() ? ", vsync" : "", renderer_->choice().c_str());
  audio_ = std::make_unique<eng::WorldAudio>(world, MakeGameClipsInBackground());
  // Only the window program asks the real browser.
  if (session_.services().browser) browser_ = session_.services().browser();
  if (browser_) world.provide<eng::BrowserOpener>(browser_.get());
  input_.attach(renderer_->sdl_window(), renderer_->sdl_renderer());
  world.load_scene_now(options_.scene);
  first_noted_ = !options_.stats;
  if (!options_.script.empty()) {
    // The script drives the input; the window only shows it, at the game's pace.
    runner_.emplace(world, &session_.store(), std::cerr, options_.script);
    runner_->start(std::move(script_.commands));
  } else {
    if (!input_.open_controllers()) world.log("game controllers: not available here");
    world.read_input = [this](eng::World& w) {
      input_.pump(w);
      if (w.input().key_down(eng::Key::F11)) renderer_->toggle_fullscreen();
    };
  }
  return true;
}

WindowApp::~WindowApp() {
  if (!finished_) finish();
}

bool WindowApp::frame(double now) {
  if (over_) return false;
  eng::World& world = session_.world();
  // The clock is the host's alone: game code reads the world's time.
  if (frames_ == 0) {
    started_ = last_ = now;
    cpu_at_start_ = cpu_seconds();
  }
  // The world holds the step to its bounds (a stall does not leap the battle on).
  float dt = frames_ == 0 ? eng::Time::kFixedStep : float(now - last_);
  if (back_in_sight_) dt = 0;
  back_in_sight_ = false;
  last_ = now;
  if (runner_) {
    ScriptRunner::Status status = runner_->step();
    frames_ = runner_->frames();
    note_first_frame(*renderer_, first_noted_);
    eng::SdlInput::drop_events();
    budget_ = 1.0 / 60.0;
    still_ = false;
    if (status != ScriptRunner::Status::Running) {
      code_ = status == ScriptRunner::Status::Passed ? 0 : 1;
      over_ = true;
    }
    return !over_;
  }
  if (options_.seconds >= 0 && frames_ > 0 && now - started_ >= options_.seconds) {
    over_ = true;
    return false;
  }
  world.frame(dt);
  ++frames_;
  note_first_frame(*renderer_, first_noted_);
  if (world.input().quit || world.quit_requested()) {
    const auto& quit = session_.services().quit;
    if (!quit || quit(world)) {
      over_ = true;
      return false;
    }
    world.withdraw_quit();  // the host dealt with it: play on
  }
  bool focus = input_.has_focus();
  audio_->set_quiet(!focus);
  budget_ = FrameBudget(focus, world.time_scale() == 0);
  still_ = renderer_->frames_presented() == shown_;
  shown_ = renderer_->frames_presented();
  return true;
}

void WindowApp::host_visible(bool visible) {
  input_.host_focus(visible);
  if (visible) back_in_sight_ = true;
}

int WindowApp::finish() {
  if (finished_ || !renderer_) {  // once; and nothing to put away when the window never opened
    finished_ = true;
    return code_;
  }
  finished_ = true;
  eng::World& world = session_.world();
  world.read_input = nullptr;
  if (options_.stats) print_stats(*renderer_, frames_, last_ - started_, cpu_seconds() - cpu_at_start_);
  world.provide<eng::BrowserOpener>(&session_.browser());
  if (!size_given_) {
    eng::Viewport size = renderer_->windowed_size();
    if (size.width >= kMinSide && size.height >= kMinSide) config_ = {size.width, size.height, config_.fullscreen};
  }
  if (!options_.fullscreen) config_.fullscreen = renderer_->fullscreen();
  std::string error;
  if (!WriteWindowConfig(config_file_, config_, error)) std::fprintf(stderr, "siegeline: %s\n", error.c_str());
  renderer_->detach(world);
  // A host that never returns from its loop (a browser) never closes the store.
  session_.store().commit();
  return code_;
}

namespace {

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int RunWindow(GameSession& session, const AppOptions& options) {
  int code = 0;
  std::unique_ptr<WindowApp> app = WindowApp::open(session, options, code);
  if (!app) return code;
  FramePacer pacer;
  // The cap holds even where vsync is claimed: some drivers return at once. A
  // frame that changed nothing on screen waits for input instead.
  while (app->frame(steady_seconds()))
    pacer.wait(app->budget(), app->still() ? eng::SdlInput::wait_for_event : nullptr);
  return app->finish();
}

}  // namespace sl
