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
  std::vector<std::string> rest;  // prefs and sim arguments
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // one line when options is empty
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace sl
