/*
 * Keeps the window's size and full-screen state as key=value lines. Reading starts from the
 * defaults and lets each valid line replace its own field; writing fills a second file beside the
 * target and moves it into place. The key names stand in both functions and must stay the same.
 */
#include "app/window_config.h"

#include <fstream>
#include <system_error>

#include "app/options.h"
#include "app/whole_number.h"
#include "platform/persistence/kv_store.h"

namespace sl {

namespace fs = std::filesystem;

namespace {

// Nothing the game writes is this long; a bigger file is not ours.
constexpr std::uintmax_t kMaxConfigBytes = 4096;

}  // namespace

fs::path WindowConfigPath() { return eng::default_config_dir() / "window.conf"; }

WindowConfig ReadWindowConfig(const fs::path& file) {
  WindowConfig config;
  std::error_code ec;
  // A failed file_size returns the largest possible value, so it fails the limit as well.
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxConfigBytes || ec) return config;
  std::ifstream in(file);
  std::string line;
  WindowConfig read = config;
  while (std::getline(in, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string_view key = std::string_view(line).substr(0, eq);
    long long value = 0;
    if (!ParseWholeNumber(std::string_view(line).substr(eq + 1), value)) continue;
    // The last valid line for a key wins: "fullscreen=1" followed by "fullscreen=2" stays true.
    if (key == "width" && value >= kMinSide && value <= kMaxSide) read.width = int(value);
    if (key == "height" && value >= kMinSide && value <= kMaxSide) read.height = int(value);
    if (key == "fullscreen" && (value == 0 || value == 1)) read.fullscreen = value == 1;
  }
  return read;
}

bool WriteWindowConfig(const fs::path& file, const WindowConfig& config, std::string& error) {
  std::error_code ec;
  // A failure here is not reported by itself; it shows when the file cannot be opened.
  fs::create_directories(file.parent_path(), ec);
  fs::path partial = file;
  partial += ".new";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << "width=" << config.width << "\nheight=" << config.height << "\nfullscreen=" << (config.fullscreen ? 1 : 0)
        << "\n";
    // Flushing brings a write error to light while the old file is still in place.
    out.flush();
    if (!out) {
      error = "cannot write " + partial.string();
      fs::remove(partial, ec);
      return false;
    }
  }
  fs::rename(partial, file, ec);
  if (ec) {
    error = "cannot replace " + file.string() + ": " + ec.message();
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace sl
