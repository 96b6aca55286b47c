/*
 * Chooses the folder the game's art and fonts are read from and checks that the files of the
 * manifest are there. LocateGameAssets gathers the possible places, LocateAssets turns them into
 * one AssetSearch, and CheckFonts then opens the fonts of a search that has nothing missing. Both
 * checks go through path_of, so folder and fonts must be set before it is called. Failures are
 * kept as entries in the search, which problem() puts into words.
 */
#include "app/asset_locator.h"

#include <cstdlib>
#include <system_error>

#include "app/build_info.h"
#include "platform/render/font_check.h"

namespace sl {

namespace fs = std::filesystem;

namespace {

// The file system is asked, so two spellings of one folder match, through a symlink or "..". With
// ec, a path that does not exist gives false instead of an exception.
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

// Lists of missing files are cut short: a wrong folder would list them all.
constexpr size_t kMissingShown = 5;

// The slash is part of the prefix: left on the rest, it would make "/X.ttf", an absolute path that
// replaces the folder it is joined to.
constexpr std::string_view kFonts = "fonts/";

}  // namespace

fs::path AssetSearch::path_of(std::string_view file) const {
  if (file.starts_with(kFonts)) return fonts / fs::path(file.substr(kFonts.size()));
  return folder / fs::path(file);
}

// For a search that is not complete(): with a folder found and nothing missing it speaks of
// damage.
std::string AssetSearch::problem() const {
  std::string text = found() ? "the game's assets in " + folder.string() + (missing.empty() ? " are damaged" : " are incomplete")
                             : "cannot find the game's assets";
  text += "\n  looked in:";
  for (const std::string& place : looked) text += "\n    " + place;
  if (!missing.empty()) {
    text += "\n  missing:";
    for (size_t i = 0; i < missing.size() && i < kMissingShown; ++i) text += "\n    " + missing[i];
    if (missing.size() > kMissingShown) text += "\n    and " + std::to_string(missing.size() - kMissingShown) + " more";
  }
  if (!damaged.empty()) {
    text += "\n  damaged:";
    for (const std::string& file : damaged) text += "\n    " + file;
  }
  text += "\n  set SIEGELINE_ASSET_DIR to the folder that holds art/ and fonts/, or reinstall the game";
  return text;
}

AssetSearch LocateAssets(const AssetPlaces& places, const std::vector<std::string_view>& manifest) {
  struct Candidate {
    fs::path folder;
    std::string why;
  };
  std::vector<Candidate> candidates;
  if (!places.from_environment.empty()) {
    candidates.push_back({places.from_environment, "from SIEGELINE_ASSET_DIR"});
  } else {
    if (!places.program_dir.empty())
      candidates.push_back({(places.program_dir / ".." / "share" / "siegeline").lexically_normal(), "beside the program"});
    // The source tree serves only the program built from it, never an installed copy.
    if (SameFolder(places.program_dir, places.build_dir))
      candidates.push_back({places.source_assets, "the source tree, for the build tree's program"});
  }
  AssetSearch search;
  // Goes on after the choice so that looked names each candidate. The first folder that exists
  // wins, even if files are missing from it.
  for (const Candidate& c : candidates) {
    std::error_code ec;
    bool folder = fs::is_directory(c.folder, ec);
    search.looked.push_back(c.folder.string() + " (" + c.why + ")" + (folder ? "" : ": no such folder"));
    if (folder && !search.found()) search.folder = c.folder;
  }
  if (!search.found()) return search;
  // The fonts come all from one place, so a battle never mixes two versions of them; a
  // folder named in the environment is used whole, its fonts too.
  bool system_has_fonts = !places.system_fonts.empty() && places.from_environment.empty();
  // One absent font is enough to turn down the system's whole set.
  for (std::string_view file : manifest) {
    std::error_code ec;
    if (file.starts_with(kFonts) && !fs::is_regular_file(places.system_fonts / fs::path(file.substr(kFonts.size())), ec))
      system_has_fonts = false;
  }
  if (!places.system_fonts.empty() && places.from_environment.empty())
    search.looked.push_back(places.system_fonts.string() + " (the system's fonts)" +
                            (system_has_fonts ? "" : ": not every font the game draws with"));
  search.fonts = system_has_fonts ? places.system_fonts : search.folder / "fonts";
  for (std::string_view file : manifest) {
    std::error_code ec;
    if (!fs::is_regular_file(search.path_of(file), ec)) search.missing.emplace_back(file);
  }
  return search;
}

AssetPlaces ProgramAssetPlaces() {
  AssetPlaces places;
  const char* env = std::getenv("SIEGELINE_ASSET_DIR");
  // A null must not reach the string. A variable set to nothing leaves it empty, which counts as
  // unset.
  if (env) places.from_environment = env;
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // On failure program_dir stays empty, and LocateAssets then offers neither the shared folder nor
  // the source tree.
  if (!ec) places.program_dir = program.parent_path();
  places.build_dir = fs::path(BuildDir());
  places.source_assets = fs::path(SourceAssetDir());
  places.system_fonts = kSystemFontDir;
  return places;
}

void CheckFonts(AssetSearch& search, const std::vector<std::string_view>& manifest) {
  // Asked once, before the loop, so one damaged font does not keep the others from being listed.
  if (!search.complete()) return;
  for (std::string_view file : manifest) {
    if (fs::path(file).extension() != ".ttf") continue;
    if (std::string problem = eng::font_problem(search.path_of(file)); !problem.empty())
      search.damaged.push_back(std::string(file) + ": " + problem);
  }
}

AssetSearch LocateGameAssets() {
  AssetSearch search = LocateAssets(ProgramAssetPlaces(), AssetManifest());
  CheckFonts(search, AssetManifest());
  return search;
}

}  // namespace sl
