/*
 * Parses the argument words into an AppOptions or a one-line error, stopping at the first word it
 * refuses. A leading prefs or sim switches to a short loop that leaves unfamiliar words in rest
 * for the sub-command to judge; otherwise each flag is matched by name and its value checked at
 * once. Clashes between flags are settled after the loop, so their order on the command line does
 * not matter there.
 */
#include "app/options.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "app/float_text.h"
#include "app/input_limits.h"
#include "app/whole_number.h"

namespace sl {

namespace {

// Means something to the caller only when it returns true: out is already written when the range
// check fails. Both 0 and 86400 pass. Negatives are refused, which keeps the default of -1 free to
// mean that no length was given.
bool parse_seconds(const std::string& s, double& out) {
  const std::optional<double> seconds = ParseDouble(s);
  if (!seconds) return false;
  out = *seconds;
  return std::isfinite(out) && out >= 0 && out <= kMaxRunSeconds;
}

}  // namespace

// Splits at the first 'x', so "1280x720" gives 1280 and 720. The range is tested on long long
// before narrowing to int, and width and height are assigned only once both sides pass, so a
// refused text leaves the caller's values alone.
bool ParseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  if (!ParseWholeNumber(std::string_view(text).substr(0, x), w) || !ParseWholeNumber(std::string_view(text).substr(x + 1), h))
    return false;
  if (w < kMinSide || w > kMaxSide || h < kMinSide || h > kMaxSide) return false;
  width = int(w);
  height = int(h);
  return true;
}

namespace {

// The picture is always a PNG, so the name says so.
bool NamesAPng(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  // tolower needs a value that fits an unsigned char, so a char that may be negative is cast
  // first. "A.PNG" passes; a file named just ".png" has no extension and is refused.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string>& args) {
  AppOptions o;
  size_t i = 0;
  // Only the first word can name a sub-command: in "--stats prefs" the second word is an unknown
  // argument.
  if (!args.empty() && (args[0] == "prefs" || args[0] == "sim")) {
    o.mode = args[0] == "prefs" ? AppOptions::Mode::Prefs : AppOptions::Mode::Sim;
    // The sub-command keeps its own arguments, but --data-dir is common to all.
    for (i = 1; i < args.size(); ++i) {
      // Help and --data-dir are taken wherever they stand, so "prefs list --data-dir d" leaves
      // just "list" in rest.
      if (args[i] == "--help" || args[i] == "-h") {
        o.help = true;
      } else if (args[i] == "--data-dir") {
        if (i + 1 >= args.size() || args[i + 1].empty()) return {std::nullopt, "--data-dir needs a folder"};
        o.data_dir = args[++i];
      } else {
        o.rest.push_back(args[i]);
      }
    }
    return {o, ""};
  }
  // Returns the error text, empty on success, and moves the shared index past the word it takes.
  // That word is taken whatever it looks like, so the -1 in "--scene -1" reaches the check for
  // scene numbers instead of being read as a flag.
  auto value = [&](const std::string& flag, std::string& out) -> std::string {
    if (i + 1 >= args.size()) return flag + " needs a value";
    out = args[++i];
    return "";
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v, err;
    if (a == "--headless") {
      o.mode = AppOptions::Mode::Headless;
    } else if (a == "--scene") {
      if (!(err = value(a, v)).empty()) return {std::nullopt, err};
      long long n;
      if (!ParseWholeNumber(v, n) || n < 0 || n > 1000) return {std::nullopt, "--scene needs a scene number, not '" + v + "'"};
      o.scene = int(n);
    } else if (a == "--seconds") {
      if (!(err = value(a, v)).empty()) return {std::nullopt, err};
      if (!parse_seconds(v, o.seconds))
        return {std::nullopt, "--seconds needs a number of seconds from 0 to 86400, not '" + v + "'"};
    } else if (a == "--seed") {
      if (!(err = value(a, v)).empty()) return {std::nullopt, err};
      std::optional<uint64_t> seed = ParseSeed(v);
      if (!seed) return {std::nullopt, "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'"};
      o.seed = *seed;
    } else if (a == "--data-dir") {
      if (!(err = value(a, o.data_dir)).empty()) return {std::nullopt, err};
      // An empty folder name would quietly mean the player's own save folder.
      if (o.data_dir.empty()) return {std::nullopt, "--data-dir needs a folder, not ''"};
    } else if (a == "--script") {
      if (!(err = value(a, o.script)).empty()) return {std::nullopt, err};
      if (o.script.empty()) return {std::nullopt, "--script needs a file, not ''"};
    } else if (a == "--screenshot") {
      if (!(err = value(a, o.screenshot)).empty()) return {std::nullopt, err};
      if (o.screenshot.empty()) return {std::nullopt, "--screenshot needs a file, not ''"};
      if (!NamesAPng(o.screenshot))
        return {std::nullopt, "--screenshot writes a PNG: give a file name ending in .png, not '" + o.screenshot + "'"};
    } else if (a == "--size") {
      if (!(err = value(a, v)).empty()) return {std::nullopt, err};
      if (!ParseSize(v, o.width, o.height))
        return {std::nullopt, "--size needs WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
                                  std::to_string(kMaxSide) + " pixels, not '" + v + "'"};
    } else if (a == "--pixel-ratio") {
      if (!(err = value(a, v)).empty()) return {std::nullopt, err};
      const std::optional<double> ratio = ParseDouble(v);
      // Written as a negated range test so that NaN, which fails both comparisons, is refused as
      // well.
      if (!ratio || !(*ratio >= kMinPixelRatio && *ratio <= kMaxPixelRatio))
        return {std::nullopt, "--pixel-ratio needs a number from 0.5 to 8, not '" + v + "'"};
      o.pixel_ratio = float(*ratio);
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      return {std::nullopt, "unknown argument '" + a + "'"};
    }
  }
  // A script or a screenshot runs without a window.
  if (!o.screenshot.empty() || (!o.script.empty() && !o.window)) o.mode = AppOptions::Mode::Headless;
  // Must follow the line that settles the mode: "--window --screenshot a.png" is caught through
  // the Headless mode it was just given. "--window --script f" stays in Window mode and passes.
  if (o.window && o.mode == AppOptions::Mode::Headless)
    return {std::nullopt, "--window cannot go with --headless or --screenshot"};
  return {o, ""};
}

}  // namespace sl
