#pragma once
#include <filesystem>
#include <string>

namespace sl {

// The window as the player left it, kept in window.conf beside the other settings
// (not in the progress store): lines "width=1280", "height=720", "fullscreen=0".
struct WindowConfig {
  int width = 1280, height = 720;
  bool fullscreen = false;
};

// $XDG_CONFIG_HOME/siegeline/window.conf, else ~/.config/siegeline/window.conf.
std::filesystem::path WindowConfigPath();
// A missing file, an unknown line or a value out of range leaves that field at its default.
WindowConfig ReadWindowConfig(const std::filesystem::path& file);
// Written whole to a new file, then renamed over the old: never half a file.
bool WriteWindowConfig(const std::filesystem::path& file, const WindowConfig& config, std::string& error);

}  // namespace sl
