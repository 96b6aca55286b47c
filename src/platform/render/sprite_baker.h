#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/art_cache.h"

namespace eng {

// For software drawing: SDL's software renderer rotates and scales every blit
// from scratch (a rotated part costs as much as a dozen plain ones). This keeps
// each part already scaled, mirrored and turned, at quantised sizes (2 %) and
// angles (2 degrees), so that a frame is made of plain copies. Ones not drawn
// for a while are dropped.
class SpriteBaker {
 public:
  struct Baked {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float pivot_x = 0, pivot_y = 0;  // where the sprite's pivot lies in the texture
    uint64_t used = 0;
    std::vector<uint32_t> premultiplied;  // with `cpu_pixels`, instead of the texture
    std::vector<uint16_t> spans;          // the visible part of each row of those
  };

  explicit SpriteBaker(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Turned parts kept as premultiplied pixels, for blending straight into a frame.
  bool cpu_pixels = false;
  ~SpriteBaker();
  SpriteBaker(const SpriteBaker&) = delete;
  SpriteBaker& operator=(const SpriteBaker&) = delete;

  // `art` must hold its pixels. `w` x `h` is the drawn size, `pivot` a share of
  // it (before mirroring), `angle` clockwise degrees on screen.
  const Baked* get(const ArtCache::Art& art, float w, float h, float pivot_x, float pivot_y, float angle, bool flip_x,
                   bool flip_y);
  // A large picture resampled to exactly `w` x `h` (backgrounds): redone only
  // when its drawn size changes, so a still camera copies it 1:1.
  const Baked* resized(const ArtCache::Art& art, int w, int h);
  // With `cpu_pixels`: the `kTile`-square part (column `tx`, row `ty`) of the
  // picture resampled to `w` x `h`, so a picture far wider than the screen is
  // made only where it shows, and a panning camera remakes only the new edge.
  static constexpr int kTile = 256;
  const Baked* resized_tile(const ArtCache::Art& art, int w, int h, int tx, int ty);
  void end_frame();
  size_t size() const { return baked_.size(); }
  int bakes() const { return bakes_; }

 private:
  struct Key {
    const ArtCache::Art* art;
    int art_height, size_step, width_step, angle_step;
    int16_t pivot_x, pivot_y;
    bool flip_x, flip_y;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<Key, Baked, KeyHash> baked_;
  struct SizeKey {
    const ArtCache::Art* art;
    int art_height, width, height;
    bool operator==(const SizeKey&) const = default;
  };
  struct SizeKeyHash {
    size_t operator()(const SizeKey& k) const noexcept;
  };
  // Tiles of one picture and a panning camera give a few sizes at once.
  std::unordered_map<SizeKey, Baked, SizeKeyHash> resized_;
  struct TileKey {
    const ArtCache::Art* art;
    int art_height, width, height, tx, ty;
    bool operator==(const TileKey&) const = default;
  };
  struct TileKeyHash {
    size_t operator()(const TileKey& k) const noexcept;
  };
  std::unordered_map<TileKey, Baked, TileKeyHash> tiles_;
  uint64_t frame_ = 0;
  int bakes_ = 0;
};

}  // namespace eng
