#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace eng {

struct RasterCacheSettings {
  static constexpr uint64_t kDefaultLimit = uint64_t(64) << 20;

  RasterCacheSettings(std::filesystem::path folder = {}) : dir(std::move(folder)) {}
  std::filesystem::path dir;  // empty: no disk cache
  std::string build;          // who made the rasters: another build's are not read
  uint64_t limit = kDefaultLimit;  // bytes the folder may hold
};

// Rasterised art kept on disk between starts, one file per picture and height, named by
// the picture's content. Each file carries the build that made it and a checksum of its
// pixels: another build's file or a damaged one reads as none, and the next write
// replaces it. The folder stays within its limit: after a write, the files used least
// recently (a read or a write marks a use) are removed until it fits. Another game
// writing at the same time may take it past the limit until the next start counts again.
class RasterDiskCache {
 public:
  explicit RasterDiskCache(RasterCacheSettings settings);

  bool enabled() const { return !settings_.dir.empty(); }
  // An ARGB8888 raster of `art` asked at `height` (the rasteriser may have rounded the
  // height by a pixel or two); null when there is none of this build, or it is damaged.
  SDL_Surface* read(uint64_t art, int height);
  // `argb` is ARGB8888. Written aside and renamed, so a second game never reads half a file.
  void write(uint64_t art, int height, const SDL_Surface* argb);
  // The bytes of the folder's files as counted at the first write and kept since.
  uint64_t counted_bytes() const { return total_; }

 private:
  struct File {
    uint64_t bytes = 0;
    std::filesystem::file_time_type used;
  };
  std::filesystem::path path_of(uint64_t art, int height) const;
  void count_folder();
  void note(const std::string& name, uint64_t bytes, std::filesystem::file_time_type used);
  void trim(const std::string& keep);

  RasterCacheSettings settings_;
  uint64_t stamp_ = 0;
  bool counted_ = false;
  uint64_t total_ = 0;
  std::unordered_map<std::string, File> files_;  // by name, once counted
};

}  // namespace eng
