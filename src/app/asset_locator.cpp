/*
 * Finds the folder with the game's art and fonts and checks that it is complete.
 * ProgramAssetPlaces gathers the possible places, LocateAssets takes the first that exists and
 * compares it with the manifest, and problem() words the result for the player. A folder that
 * exists but lacks files is still the one taken; the search does not move on to the next.
 */
#include "app/asset_locator.h"

#include <cstdlib>
#include <system_error>

#include "app/build_info.h"

namespace sl {

namespace fs = std::filesystem;

namespace {

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // equivalent compares the folders themselves, not their spelling, and gives false on an error.
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

// Lists of missing files are cut short: a wrong folder would list them all.
constexpr size_t kMissingShown = 5;

}  // namespace

std::string AssetSearch::problem() const {
  std::string text = found() ? "the game's assets in " + folder.string() + " are incomplete"
                             : "cannot find the game's assets";
  text += "\n  looked in:";
  for (const std::string& place : looked) text += "\n    " + place;
  if (!missing.empty()) {
    text += "\n  missing:";
    for (size_t i = 0; i < missing.size() && i < kMissingShown; ++i) text += "\n    " + missing[i];
    // With 7 files missing, 5 are named, followed by "and 2 more".
    if (missing.size() > kMissingShown) text += "\n    and " + std::to_string(missing.size() - kMissingShown) + " more";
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
  // A folder set by hand is the only candidate, so a mistake in it is reported and not hidden by
  // another folder.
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
  for (const Candidate& c : candidates) {
    std::error_code ec;
    bool folder = fs::is_directory(c.folder, ec);
    search.looked.push_back(c.folder.string() + " (" + c.why + ")" + (folder ? "" : ": no such folder"));
    // The first folder wins, yet the loop runs on so that looked names every candidate.
    if (folder && !search.found()) search.folder = c.folder;
  }
  if (!search.found()) return search;
  for (std::string_view file : manifest) {
    std::error_code ec;
    if (!fs::is_regular_file(search.folder / fs::path(file), ec)) search.missing.emplace_back(file);
  }
  return search;
}

AssetPlaces ProgramAssetPlaces() {
  AssetPlaces places;
  const char* env = std::getenv("SIEGELINE_ASSET_DIR");
  if (env) places.from_environment = env;
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, program_dir stays empty, which rules out both places that depend
  // on it.
  if (!ec) places.program_dir = program.parent_path();
  places.build_dir = fs::path(BuildDir());
  places.source_assets = fs::path(SourceAssetDir());
  return places;
}

AssetSearch LocateGameAssets() { return LocateAssets(ProgramAssetPlaces(), AssetManifest()); }

}  // namespace sl
