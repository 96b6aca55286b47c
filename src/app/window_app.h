#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "app/script_parser.h"
#include "app/script_runner.h"
#include "app/window_config.h"
#include "platform/input/sdl_input.h"

namespace eng {
class Renderer;
class WorldAudio;
}  // namespace eng

namespace sl {

// The game in a resizable window, one frame per call: the host's loop (the
// desktop's, or a browser's animation frames) decides when frames run and never
// hands over control inside one. Owns everything a frame touches.
class WindowApp {
 public:
  // Opens the window and loads the scene; null with the exit code in `code`
  // (and the reason on stderr) when it cannot.
  static std::unique_ptr<WindowApp> open(GameSession& session, const AppOptions& options, int& code);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // One frame at `now` (seconds on the host's steady clock): input, the world's
  // frame, present. Never sleeps nor waits for input. False once the run is over
  // (the player quit, the script ended, --seconds passed): call finish() then.
  bool frame(double now);
  // How long the host should give the frame just run (60 Hz, slower without
  // focus or while paused), and whether it changed nothing on screen, so a
  // host that can may wait for input instead of drawing again.
  double budget() const { return budget_; }
  bool still() const { return still_; }
  // After the last frame: the stats line, the window's size and mode for the
  // next start, the renderer let go, progress committed. Returns the exit code.
  // Once; the destructor calls it when the host did not.
  int finish();

  long frames() const { return frames_; }

  // The page's tab went out of sight (false) or came back: out of sight is a loss
  // of focus (a battle pauses), and the first frame back adds no time, so the
  // battle's clock stands where the tab left it.
  void host_visible(bool visible);

 private:
  WindowApp(GameSession& session, const AppOptions& options);
  bool open_window(int& code);

  GameSession& session_;
  const AppOptions options_;
  ParsedScript script_;
  std::filesystem::path config_file_;
  WindowConfig config_;
  bool size_given_ = false;
  std::unique_ptr<eng::Renderer> renderer_;
  std::unique_ptr<eng::WorldAudio> audio_;
  std::unique_ptr<eng::BrowserOpener> browser_;
  eng::SdlInput input_;
  std::optional<ScriptRunner> runner_;

  double started_ = 0, last_ = 0, cpu_at_start_ = 0;
  long frames_ = 0;
  long shown_ = -1;
  double budget_ = 1.0 / 60.0;
  bool still_ = false;
  bool first_noted_ = true;
  bool over_ = false;
  bool back_in_sight_ = false;
  bool finished_ = false;
  int code_ = 0;
};

// The desktop's loop: a frame, then the pacer holds it to its budget (waiting
// for input when nothing changed on screen). Returns the exit code.
int RunWindow(GameSession& session, const AppOptions& options);

}  // namespace sl
