#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/core/string_hash.h"
#include "platform/render/raster_disk_cache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// SVG art turned into textures. Each file is rasterised at the largest size it
// is drawn at, in quantised steps (a zoom does not rasterise every frame), and
// drawn scaled down from there. Rasters are also kept on disk (RasterDiskCache),
// keyed by the file's content and the pixel size, so the next start skips the SVG parse.
class ArtCache {
 public:
  struct Art {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels of the texture
    SDL_Surface* pixels = nullptr;  // kept with `keep_pixels`: ARGB8888, straight alpha
    bool opaque = false;  // no transparent pixel: copied without blending
  };

  // `disk.dir` empty: no disk cache.
  ArtCache(SDL_Renderer* renderer, std::filesystem::path art_dir, RasterCacheSettings disk, int max_side = 4096);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // Keeps a CPU copy of each raster, for drawing that transforms pixels itself.
  bool keep_pixels = false;

  // The art file's own size in pixels; {0, 0} when the file is missing.
  Vec2 natural_size(std::string_view path);
  // A texture for drawing the art at `w` x `h` pixels; null when it is missing.
  const Art* get(std::string_view path, float w, float h);
  // The same with `keep_pixels`, but only its CPU copy is sure to be there: art
  // drawn from pixels alone never costs a texture as well.
  const Art* get_pixels(std::string_view path, float w, float h);
  // Forgets the textures (the next scene rasterises again at its own sizes).
  void clear_textures();

  int rasterisations() const { return rasterisations_; }
  int disk_loads() const { return disk_loads_; }
  const RasterDiskCache& disk() const { return disk_; }
  // The smallest raster step of at least `px` pixels.
  static int quantise(float px);

 private:
  struct Entry {
    bool loaded = false;
    bool missing = false;
    std::string bytes;
    uint64_t hash = 0;
    Vec2 natural;
    bool flat = false;  // one colour: the smallest raster serves any size
    Art art;
  };
  Entry& entry(std::string_view path);
  bool build(Entry& e, std::string_view path, int height);
  Entry* raster(std::string_view path, float w, float h);
  bool make_texture(Art& art);

  SDL_Renderer* renderer_;
  std::filesystem::path art_dir_;
  RasterDiskCache disk_;
  int max_side_;
  std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
  int rasterisations_ = 0;
  int disk_loads_ = 0;
};

}  // namespace eng
