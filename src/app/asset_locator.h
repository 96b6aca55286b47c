#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// Where the assets may be, in the order they are tried.
struct AssetPlaces {
  std::string from_environment;        // $SIEGELINE_ASSET_DIR; when set, the only place, fonts too
  std::filesystem::path program_dir;   // the folder of the running program
  std::filesystem::path build_dir;     // where the program was built
  std::filesystem::path source_assets; // the source tree's assets, for a program in build_dir
  std::filesystem::path system_fonts;  // the system's copies of the fonts, tried first
};

// Where Debian's fonts-dejavu-core puts the fonts the game draws with.
inline constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";

struct AssetSearch {
  std::filesystem::path folder;         // the chosen folder (the first one that exists)
  std::filesystem::path fonts;          // the system's fonts when it has every one, else folder/fonts
  std::vector<std::string> looked;      // every place tried, with why
  std::vector<std::string> missing;     // manifest files the chosen folder lacks
  std::vector<std::string> damaged;     // manifest files there that cannot be used, with why
  bool found() const { return !folder.empty(); }
  // Where a manifest file ("fonts/DejaVuSans.ttf", "art/ui/star.svg") is read from.
  std::filesystem::path path_of(std::string_view file) const;
  bool complete() const { return found() && missing.empty() && damaged.empty(); }
  // Several lines for the player: where it looked and what is missing.
  std::string problem() const;
};

AssetSearch LocateAssets(const AssetPlaces& places, const std::vector<std::string_view>& manifest);
// Opens each font of the manifest in the chosen folder: a text-less game is no game.
void CheckFonts(AssetSearch& search, const std::vector<std::string_view>& manifest);
// The running program's places and its build's manifest.
AssetPlaces ProgramAssetPlaces();
AssetSearch LocateGameAssets();

}  // namespace sl
