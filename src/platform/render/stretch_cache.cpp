/*
 * Renders a picture or a nine-slice panel once into an offscreen target of its drawn size, reads
 * it back and keeps the premultiplied pixels. Both public calls build a key and share one routine
 * that finds or makes the raster. The frame counter ages the entries, so `end_frame` has to run
 * once per drawn frame. A returned pointer holds until its entry is dropped.
 */
#include "platform/render/stretch_cache.h"

#include <SDL.h>

#include "platform/render/compositor.h"
#include "platform/render/plain_target.h"

namespace eng {

namespace {

// Dropped after this many drawn frames without use: a still panel is used every frame.
constexpr uint64_t kKeepStretchFrames = 30;

// The nine pieces of a sliced picture, each stretched to its place.
void copy_slices(const PlainTarget& target, const ArtCache::Art& art, const StretchCache::Slices& s) {
  int sb = s.border;
  // With a border of 10 on art 100 wide and drawn edges at 10, 190 and 200, the corners keep their
  // 10 pixels and the middle 80 columns stretch to 180.
  int sx[4] = {0, sb, art.width - sb, art.width};
  int sy[4] = {0, sb, art.height - sb, art.height};
  int dx[4] = {0, s.x[0], s.x[1], s.x[2]};
  int dy[4] = {0, s.y[0], s.y[1], s.y[2]};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Empty or inverted pieces are skipped. With no border, for example, only the centre is
      // left.
      if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j] || dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
      SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      SDL_Rect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      target.copy(&src, &dst);
    }
}

}  // namespace

size_t StretchCache::KeyHash::operator()(const Key& k) const noexcept {
  size_t h = std::hash<const void*>{}(k.art);
  for (int v : {k.art_height, int(k.sliced), k.slices.border, k.slices.x[0], k.slices.x[1], k.slices.x[2],
                k.slices.y[0], k.slices.y[1], k.slices.y[2]})
    h = h * 1000003u ^ size_t(v);
  return h;
}

const StretchCache::Raster* StretchCache::picture(const ArtCache::Art& art, int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  Key key{&art, art.height, false, {}};
  // `sliced` stays false, so a picture never shares an entry with a borderless panel of the same
  // size.
  key.slices.x[2] = w, key.slices.y[2] = h;
  return make(key);
}

const StretchCache::Raster* StretchCache::nine_slice(const ArtCache::Art& art, const Slices& slices) {
  if (slices.x[2] < 1 || slices.y[2] < 1) return nullptr;
  return make({&art, art.height, true, slices});
}

const StretchCache::Raster* StretchCache::make(const Key& key) {
  auto it = rasters_.find(key);
  if (it != rasters_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  const ArtCache::Art& art = *key.art;
  const int w = key.slices.x[2], h = key.slices.y[2];
  if (!art.texture) return nullptr;
  std::vector<uint32_t> pixels;
  {
    PlainTarget target(renderer_, art.texture, w, h);
    // Nothing has been stored yet, so a failed target is tried again on the next call.
    if (!target.texture()) return nullptr;
    if (key.sliced) copy_slices(target, art, key.slices);
    else target.copy(nullptr, nullptr);
    target.read_pixels(pixels);
  }
  Raster& r = rasters_[key];
  r.premultiplied = std::move(pixels);
  r.width = w, r.height = h, r.used = frame_;
  r.opaque = true;
  for (uint32_t& c : r.premultiplied) {
    // Read before the pixel is converted; one pixel with alpha below 255 makes the whole raster
    // non-opaque.
    r.opaque = r.opaque && (c >> 24) == 0xFF;
    c = premultiplied_pixel(c);
  }
  visible_spans(r.premultiplied.data(), w, h, r.spans);
  return &r;
}

void StretchCache::end_frame() {
  ++frame_;
  // Sweeping every eighth frame means an unused raster goes after 31 to 38 frames.
  if (frame_ % 8 != 0) return;
  std::erase_if(rasters_, [&](const auto& kv) { return frame_ - kv.second.used > kKeepStretchFrames; });
}

}  // namespace eng
