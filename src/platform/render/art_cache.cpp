/*
 * Reads SVG files on first use and turns them into SDL textures or surfaces. A request goes
 * through raster, which picks a pixel height and calls build only when the entry holds nothing
 * that tall; build asks the disk cache before it draws the SVG. Each path holds one raster,
 * replaced only by a later build or dropped by clear_textures. Pointers handed out refer to the
 * entry's own art, so either event changes what they show.
 */
#include "platform/render/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/fnv1a.h"
#include "platform/render/svg_size.h"

namespace eng {

namespace {

bool read_file(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path art_dir, RasterCacheSettings disk, int max_side)
    : renderer_(renderer), art_dir_(std::move(art_dir)), disk_(std::move(disk)), max_side_(max_side) {}

// The renderer must outlive the cache, because SDL destroys a renderer's textures along with it.
ArtCache::~ArtCache() { clear_textures(); }

void ArtCache::clear_textures() {
  for (auto& [path, e] : entries_) {
    if (e.art.texture) SDL_DestroyTexture(e.art.texture);
    if (e.art.pixels) SDL_FreeSurface(e.art.pixels);
    e.art = {};
  }
}

int ArtCache::quantise(float px) {
  // Steps of a quarter octave from 8 px: a texture is never more than 19 % too large.
  if (!(px > 8)) return 8;
  // For 20 px: 4 * log2(2.5) is about 5.29, k is 6 and the result 23. The small subtraction keeps
  // a size already on a step, such as 16, from rounding up to the next.
  float k = std::ceil(4.0f * std::log2(px / 8.0f) - 1e-4f);
  return int(std::lround(8.0f * std::exp2(k / 4.0f)));
}

ArtCache::Entry& ArtCache::entry(std::string_view path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) it = entries_.emplace(std::string(path), Entry{}).first;
  Entry& e = it->second;
  if (!e.loaded) {
    // Set before the read, so a file that fails is reported once and not tried again, even after
    // clear_textures.
    e.loaded = true;
    auto size = read_file(art_dir_ / std::string(path), e.bytes) ? svg_size(e.bytes) : std::nullopt;
    if (!size) {
      e.missing = true;
      std::fprintf(stderr, "art: cannot read %.*s\n", int(path.size()), path.data());
    } else {
      e.natural = *size;
      e.hash = Fnv1a(e.bytes);
      e.flat = svg_is_flat(e.bytes);
    }
  }
  return e;
}

Vec2 ArtCache::natural_size(std::string_view path) { return entry(path).natural; }

ArtCache::Entry* ArtCache::raster(std::string_view path, float w, float h) {
  Entry& e = entry(path);
  if (e.missing) return nullptr;
  float aspect = e.natural.x / e.natural.y;
  // The height at which both sides are covered: 200 x 100 art asked for at 300 x 100 needs
  // max(100, 300 / 2) = 150.
  float need = e.flat ? 0.0f : std::max(h, w / aspect);
  int height = quantise(need);
  // Limits the longer side: with max_side_ 4096 and aspect 2, the height stops at 2048.
  int cap = int(float(max_side_) / std::max(1.0f, aspect));
  if (height > cap) height = std::max(1, cap);
  if (e.art.height >= height && (e.art.texture || e.art.pixels)) return &e;
  // A failed build leaves the entry's art alone, so a smaller raster already held is still served.
  if (!build(e, path, height) && !e.art.texture && !e.art.pixels) return nullptr;
  return &e;
}

const ArtCache::Art* ArtCache::get(std::string_view path, float w, float h) {
  Entry* e = raster(path, w, h);
  if (!e || (!e->art.texture && !make_texture(e->art))) return nullptr;
  return &e->art;
}

const ArtCache::Art* ArtCache::get_pixels(std::string_view path, float w, float h) {
  if (!keep_pixels) return get(path, w, h);
  Entry* e = raster(path, w, h);
  return e && e->art.pixels ? &e->art : nullptr;
}

bool ArtCache::make_texture(Art& art) {
  if (!art.pixels) return false;
  art.texture = SDL_CreateTextureFromSurface(renderer_, art.pixels);
  if (!art.texture) return false;
  SDL_SetTextureBlendMode(art.texture, art.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(art.texture, SDL_ScaleModeLinear);
  return true;
}

bool ArtCache::build(Entry& e, std::string_view path, int height) {
  SDL_Surface* surface = disk_.read(e.hash, height);
  if (surface) ++disk_loads_;
  bool fresh = false;
  if (!surface) {
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
    // Width 0 lets SDL_image derive it from the height, keeping the proportions.
    surface = rw ? IMG_LoadSizedSVG_RW(rw, 0, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
      std::fprintf(stderr, "art: cannot draw %.*s: %s\n", int(path.size()), path.data(), IMG_GetError());
      return false;
    }
    ++rasterisations_;
    fresh = true;
  }
  // The target's own format: SDL's software blits are twice as fast without a conversion.
  SDL_Surface* argb = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return false;
  }
  // Written before the ring is mended, so rasters read from disk go through the same scan and
  // mending below.
  if (fresh) disk_.write(e.hash, height, argb);
  int tw = argb->w, th = argb->h;
  // Opaque inside its outermost ring of pixels (which the rasteriser smooths):
  // a full-screen background is then copied without blending.
  bool opaque = true;
  for (int y = 1; y + 1 < th && opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 1; x + 1 < tw; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  // Copied without blending, a see-through ring pixel would show as its bare colour:
  // black where the rasteriser rounded the size up by a row it never drew (the map's
  // bottom edge at 5:4). The ring takes its inner neighbour's colour instead.
  if (opaque && tw >= 3 && th >= 3) {
    auto at = [argb](int x, int y) -> uint32_t& {
      return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch)[x];
    };
    auto mend = [&](int x, int y) {
      // The clamp picks the nearest inner pixel, known opaque from the scan: in a 10 x 10 raster
      // (0, 0) copies (1, 1) and (9, 4) copies (8, 4).
      if ((at(x, y) >> 24) != 0xFF) at(x, y) = at(std::clamp(x, 1, tw - 2), std::clamp(y, 1, th - 2));
    };
    for (int x = 0; x < tw; ++x) mend(x, 0), mend(x, th - 1);
    for (int y = 1; y + 1 < th; ++y) mend(0, y), mend(tw - 1, y);
  }
  Art made{nullptr, tw, th, argb, opaque};
  // Kept pixels make their texture when something first draws one.
  bool ok = keep_pixels || make_texture(made);
  // SDL has copied the pixels into the texture by now, so the surface can go.
  if (!keep_pixels) {
    SDL_FreeSurface(argb);
    made.pixels = nullptr;
  }
  if (!ok) {
    if (made.pixels) SDL_FreeSurface(made.pixels);
    return false;
  }
  // The old raster is released only once its replacement is complete.
  if (e.art.texture) SDL_DestroyTexture(e.art.texture);
  if (e.art.pixels) SDL_FreeSurface(e.art.pixels);
  e.art = made;
  return true;
}

}  // namespace eng
