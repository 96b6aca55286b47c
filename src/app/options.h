#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sl {

// What the command line asked for.
struct AppOptions {
  enum class Mode { Window, Headless, Prefs, Sim };
  Mode mode = Mode::Window;
  int scene = 0;
  double seconds = -1;  // headless: how long to run; below 0 until the script ends (or 10 s)
  uint64_t seed = 1;
  std::string data_dir;  // empty: the user's data folder
  std::string script;
  std::string screenshot;
  // Window or frame size in pixels; 0: the window's remembered size, or 1920x1080 headless.
  int width = 0, height = 0;
  // Headless: output pixels per point of the screen, as a phone's 3 (a window measures its own).
  float pixel_ratio = 1;
  bool fullscreen = false;  // --fullscreen: this run only, never remembered
  bool help = false;        // --help: print what the program (or the sub-command) takes
  bool version = false;
  std::vector<std::string> rest;  // prefs and sim arguments
  bool stats = false;   // at exit: frames presented and CPU seconds used
  bool window = false;  // a script plays in the window instead of headless
};

// The sizes --size takes, per side.
inline constexpr int kMinSide = 160, kMaxSide = 8192;
// The pixel ratios --pixel-ratio takes.
inline constexpr float kMinPixelRatio = 0.5f, kMaxPixelRatio = 8;

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // one line when options is empty
};

ParseResult ParseArguments(const std::vector<std::string>& args);
// "1280x720" within kMinSide..kMaxSide a side.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace sl
