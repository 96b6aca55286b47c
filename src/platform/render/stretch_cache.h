#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/art_cache.h"

namespace eng {

// For software drawing: pictures and nine-slice panels resampled once to the
// exact whole-pixel size they are drawn at, kept as premultiplied pixels. A
// still panel is then one plain blend a frame instead of nine stretched blits,
// and a part of it redrawn under a clip gets exactly the pixels the whole
// would (SDL's stretched blits resample from wherever a clip cuts them).
// Sizes not drawn for a few frames (a panel growing open) are dropped.
class StretchCache {
 public:
  struct Raster {
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t used = 0;
    std::vector<uint32_t> premultiplied;
    std::vector<uint16_t> spans;  // each row's visible part
  };
  // Where a nine-slice's pieces go: the art's border in its pixels, and the
  // drawn edges from the left (top) edge, as whole pixels.
  struct Slices {
    int border = 0;
    int x[3] = {}, y[3] = {};  // inner left, inner right, width (likewise down)
    bool operator==(const Slices&) const = default;
  };

  explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // The whole art over `w` x `h` pixels.
  const Raster* picture(const ArtCache::Art& art, int w, int h);
  const Raster* nine_slice(const ArtCache::Art& art, const Slices& slices);
  void end_frame();
  size_t size() const { return rasters_.size(); }

 private:
  struct Key {
    const ArtCache::Art* art;
    int art_height;
    bool sliced;
    Slices slices;  // for a picture: its size in x[2], y[2]
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept;
  };
  const Raster* make(const Key& key);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Raster, KeyHash> rasters_;
  uint64_t frame_ = 0;
};

}  // namespace eng
