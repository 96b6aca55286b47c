/*
 * Resamples art into pictures that can be copied without scaling or turning, and keeps them in
 * three tables: turned sprites, whole pictures at an exact size, and square tiles of such
 * pictures. A lookup builds a key and stamps a hit with the current frame; a miss makes the pixels
 * and stores them, as a texture or as premultiplied words depending on `cpu_pixels`. `end_frame`
 * advances the counter behind those stamps and drops stale entries, so a returned pointer must not
 * be kept across it.
 */
#include "platform/render/sprite_baker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/compositor.h"
#include "platform/render/plain_target.h"

namespace eng {

namespace {

// Sizes step by ratio, so the error stays near 1 % at any scale: a height of 100 gives step 233,
// which is drawn about 100.9 high.
constexpr float kSizeStep = 1.02f;
constexpr float kAngleStep = 2.0f;
// Ages are tested only on every 60th frame, so an entry goes 180 to 239 frames after its last use.
constexpr uint64_t kKeepSpriteFrames = 180;

// Straight-alpha bilinear sample of an ARGB8888 surface at texel coordinates.
uint32_t sample(const SDL_Surface* s, float u, float v) {
  // Texel centres lie at halves: u = 3.0 becomes 2.5, an equal mix of texels 2 and 3. The floor
  // matters left of the first centre, where a plain cast would turn -0.3 into 0 instead of -1.
  u -= 0.5f;
  v -= 0.5f;
  int x0 = int(std::floor(u)), y0 = int(std::floor(v));
  float fx = u - float(x0), fy = v - float(y0);
  const int pitch = s->pitch / 4;
  const auto* px = static_cast<const uint32_t*>(s->pixels);
  float acc_a = 0, acc_r = 0, acc_g = 0, acc_b = 0;
  for (int j = 0; j < 2; ++j) {
    int y = y0 + j;
    if (y < 0 || y >= s->h) continue;
    float wy = j ? fy : 1 - fy;
    for (int i = 0; i < 2; ++i) {
      int x = x0 + i;
      if (x < 0 || x >= s->w) continue;
      uint32_t c = px[y * pitch + x];
      // Colours are weighted by alpha, so a clear texel's hidden colour does not bleed in: opaque
      // red half mixed with clear black stays full red at half alpha. Texels outside the surface
      // add nothing, which fades the picture's edge.
      float a = float(c >> 24) * wy * (i ? fx : 1 - fx);
      acc_a += a;
      acc_r += a * float((c >> 16) & 0xFF);
      acc_g += a * float((c >> 8) & 0xFF);
      acc_b += a * float(c & 0xFF);
    }
  }
  // Also keeps the division by `acc_a` below away from zero.
  if (acc_a < 0.5f) return 0;
  auto ch = [&](float v) { return uint32_t(std::clamp(v / acc_a + 0.5f, 0.0f, 255.0f)); };
  return (uint32_t(std::min(255.0f, acc_a + 0.5f)) << 24) | (ch(acc_r) << 16) | (ch(acc_g) << 8) | ch(acc_b);
}

void premultiply(std::vector<uint32_t>& px) {
  for (uint32_t& c : px) c = premultiplied_pixel(c);
}

// Bilinear weights of one axis: for each output pixel, the two source pixels
// and the second one's share in 256ths, as a linear stretch samples them.
struct StretchTaps {
  std::vector<int> first, second;
  std::vector<uint32_t> share;
  StretchTaps(int from, int count, int out_size, int in_size) : first(size_t(count)), second(size_t(count)), share(size_t(count)) {
    const double step = double(in_size) / double(out_size);
    for (int i = 0; i < count; ++i) {
      // Maps pixel centres to pixel centres: 4 source pixels over 2 outputs put output 0 at 0.5,
      // half of pixel 0 and half of pixel 1. Counting from `from` gives a tile the same taps it
      // would have inside the whole picture, so neighbouring tiles join without a seam.
      double at = (double(from + i) + 0.5) * step - 0.5;
      // Holds the outermost pixels at the border instead of reading past it; it also keeps `at`
      // from going negative, so the cast below rounds down.
      at = std::clamp(at, 0.0, double(in_size - 1));
      int lo = int(at);
      first[size_t(i)] = lo;
      second[size_t(i)] = std::min(lo + 1, in_size - 1);
      share[size_t(i)] = uint32_t(std::lround((at - double(lo)) * 256.0));
    }
  }
};

// Two ARGB words mixed channel by channel, `b` weighing `share`/256.
inline uint32_t mix_argb(uint32_t a, uint32_t b, uint32_t share) {
  uint32_t keep = 256 - share;
  // Two channels share one word, each in a 16-bit lane. The largest sum, 255 * 256 + 128 = 65408,
  // still fits, so nothing carries into the neighbour.
  uint32_t rb = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * share + 0x00800080u) >> 8;
  // Not shifted back: alpha and green already end up in the high byte of their lanes, where the
  // last mask picks them.
  uint32_t ag = ((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * share + 0x00800080u;
  return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

inline uint32_t premultiplied_argb(uint32_t c) {
  uint32_t a = c >> 24;
  auto pm = [&](int shift) { return ((((c >> shift) & 0xFF) * a + 127) / 255) << shift; };
  return (a << 24) | pm(16) | pm(8) | pm(0);
}

// The part at (x0, y0), `w` x `h`, of `src` stretched to `out_w` x `out_h`, premultiplied.
void stretch_part(const SDL_Surface* src, int out_w, int out_h, int x0, int y0, int w, int h,
                  std::vector<uint32_t>& out) {
  // The taps are worked out once per axis, so the inner loop only looks them up and mixes: across
  // both rows first, then down.
  StretchTaps xs(x0, w, out_w, src->w), ys(y0, h, out_h, src->h);
  out.resize(size_t(w) * size_t(h));
  const int pitch = src->pitch / 4;
  const auto* px = static_cast<const uint32_t*>(src->pixels);
  for (int y = 0; y < h; ++y) {
    const uint32_t* top = px + size_t(ys.first[size_t(y)]) * size_t(pitch);
    const uint32_t* bottom = px + size_t(ys.second[size_t(y)]) * size_t(pitch);
    uint32_t down = ys.share[size_t(y)];
    uint32_t* row = out.data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
      size_t a = size_t(xs.first[size_t(x)]), b = size_t(xs.second[size_t(x)]);
      uint32_t across = xs.share[size_t(x)];
      row[x] = premultiplied_argb(mix_argb(mix_argb(top[a], top[b], across), mix_argb(bottom[a], bottom[b], across), down));
    }
  }
}

}  // namespace

size_t SpriteBaker::KeyHash::operator()(const Key& k) const noexcept {
  size_t h = std::hash<const void*>{}(k.art);
  for (int v : {k.art_height, k.size_step, k.width_step, k.angle_step, int(k.pivot_x), int(k.pivot_y),
                int(k.flip_x) * 2 + int(k.flip_y)})
    h = h * 1000003u ^ size_t(v);
  return h;
}

// Tiles need no pass here, as they hold pixels only. The renderer must still exist at this point,
// because destroying it frees its textures too.
SpriteBaker::~SpriteBaker() {
  for (auto& [k, b] : baked_)
    if (b.texture) SDL_DestroyTexture(b.texture);
  for (auto& [k, r] : resized_)
    if (r.texture) SDL_DestroyTexture(r.texture);
}

size_t SpriteBaker::SizeKeyHash::operator()(const SizeKey& k) const noexcept {
  // Mixed in 64 bits: a shift past a 32-bit size_t's width is undefined, and in the
  // browser's build it gave one key different hashes and broke the table.
  const uint64_t h = uint64_t(std::hash<const void*>{}(k.art)) ^ (uint64_t(k.width) << 20) ^
                     (uint64_t(k.height) << 40) ^ uint64_t(k.art_height);
  // The height starts at bit 40, so a plain cut to 32 bits would lose it.
  if constexpr (sizeof(size_t) < sizeof(uint64_t)) return size_t(h ^ (h >> 32));
  return size_t(h);
}

size_t SpriteBaker::TileKeyHash::operator()(const TileKey& k) const noexcept {
  size_t h = std::hash<const void*>{}(k.art);
  for (int v : {k.art_height, k.width, k.height, k.tx, k.ty}) h = h * 1000003u ^ size_t(v);
  return h;
}

const SpriteBaker::Baked* SpriteBaker::resized_tile(const ArtCache::Art& art, int w, int h, int tx, int ty) {
  // Refuses tiles outside the grid. A width of 600 has columns 0 to 2, the last one 88 pixels
  // wide; column 3 would start at 768.
  if (!cpu_pixels || !art.pixels || w < 1 || h < 1 || tx < 0 || ty < 0 || tx * kTile >= w || ty * kTile >= h)
    return nullptr;
  TileKey key{&art, art.height, w, h, tx, ty};
  auto it = tiles_.find(key);
  if (it != tiles_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  Baked& b = tiles_[key];
  int x0 = tx * kTile, y0 = ty * kTile;
  b.width = std::min(kTile, w - x0);
  b.height = std::min(kTile, h - y0);
  b.used = frame_;
  stretch_part(art.pixels, w, h, x0, y0, b.width, b.height, b.premultiplied);
  ++bakes_;
  return &b;
}

const SpriteBaker::Baked* SpriteBaker::resized(const ArtCache::Art& art, int w, int h) {
  if (w < 1 || h < 1 || (!art.texture && !(cpu_pixels && art.pixels))) return nullptr;
  SizeKey key{&art, art.height, w, h};
  auto it = resized_.find(key);
  if (it != resized_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  if (cpu_pixels && art.pixels) {
    // Made from the pixels kept on the CPU: no render target, no read-back.
    Baked& b = resized_[key];
    b = {nullptr, w, h, 0, 0, frame_, {}, {}};
    stretch_part(art.pixels, w, h, 0, 0, w, h, b.premultiplied);
    ++bakes_;
    return &b;
  }
  SDL_Texture* t = nullptr;
  std::vector<uint32_t> pixels;
  {
    PlainTarget target(renderer_, art.texture, w, h);
    // Nothing is in the table yet, so a failure leaves no empty entry behind and the next call
    // tries again.
    if (!target.texture()) return nullptr;
    target.copy(nullptr, nullptr);
    if (cpu_pixels) target.read_pixels(pixels);
    else t = target.release();
  }
  Baked& b = resized_[key];
  b = {t, w, h, 0, 0, frame_, {}, {}};
  if (cpu_pixels) {
    b.premultiplied = std::move(pixels);
    premultiply(b.premultiplied);
  }
  if (b.texture) SDL_SetTextureBlendMode(t, art.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ++bakes_;
  return &b;
}

const SpriteBaker::Baked* SpriteBaker::get(const ArtCache::Art& art, float w, float h, float pivot_x, float pivot_y,
                                           float angle, bool flip_x, bool flip_y) {
  if (!art.pixels || w < 1 || h < 1) return nullptr;
  // Brings the angle within half a turn either way, so 350 and -10 degrees share step -5.
  angle = std::remainder(angle, 360.0f);
  // The art's height is part of the key, so a picture made at another height of the same art is
  // not returned.
  Key key{&art,
          art.height,
          int(std::lround(std::log(h) / std::log(kSizeStep))),
          int(std::lround(std::log(w) / std::log(kSizeStep))),
          int(std::lround(angle / kAngleStep)),
          int16_t(std::lround(pivot_x * 1000)),
          int16_t(std::lround(pivot_y * 1000)),
          flip_x,
          flip_y};
  auto it = baked_.find(key);
  if (it != baked_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  // Drawn exactly at the step's size and angle.
  float W = std::pow(kSizeStep, float(key.width_step)), H = std::pow(kSizeStep, float(key.size_step));
  float rad = float(key.angle_step) * kAngleStep * 3.14159265f / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  // Mirroring moves the pivot as well: a share of 0.3 on a width of 100 lies at 70 once flipped.
  float cx = (flip_x ? 1 - pivot_x : pivot_x) * W, cy = (flip_y ? 1 - pivot_y : pivot_y) * H;
  // The corners are turned about the pivot, which makes it the origin; its place inside the box is
  // therefore (-minx, -miny).
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
  for (float x : {0.0f, W})
    for (float y : {0.0f, H}) {
      float dx = x - cx, dy = y - cy;
      float rx = c * dx - s * dy, ry = s * dx + c * dy;
      minx = std::min(minx, rx), maxx = std::max(maxx, rx), miny = std::min(miny, ry), maxy = std::max(maxy, ry);
    }
  int bw = int(std::ceil(maxx - minx)) + 1, bh = int(std::ceil(maxy - miny)) + 1;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, bw, bh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const float su = float(art.pixels->w) / W, sv = float(art.pixels->h) / H;
  auto* dst = static_cast<uint32_t*>(out->pixels);
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      // Back from the turned frame to the unturned rectangle, then to the texels.
      float qx = float(x) + 0.5f + minx, qy = float(y) + 0.5f + miny;
      // The opposite turn of the one used for the corners, then from the pivot back to the
      // rectangle's own corner.
      float ax = c * qx + s * qy + cx, ay = -s * qx + c * qy + cy;
      if (ax < -1 || ay < -1 || ax > W + 1 || ay > H + 1) {
        dst[y * (out->pitch / 4) + x] = 0;
        continue;
      }
      // Mirrored only after turning back, so the turn applies to the already mirrored picture.
      if (flip_x) ax = W - ax;
      if (flip_y) ay = H - ay;
      dst[y * (out->pitch / 4) + x] = sample(art.pixels, ax * su, ay * sv);
    }
  ++bakes_;
  if (cpu_pixels) {
    Baked& b = baked_[key];
    b = {nullptr, bw, bh, -minx, -miny, frame_, {}, {}};
    b.premultiplied.resize(size_t(bw) * size_t(bh));
    // Copied row by row, since a surface's rows may be padded while the kept pixels are packed.
    for (int y = 0; y < bh; ++y)
      std::copy(dst + y * (out->pitch / 4), dst + y * (out->pitch / 4) + bw, b.premultiplied.data() + size_t(y) * size_t(bw));
    premultiply(b.premultiplied);
    visible_spans(b.premultiplied.data(), bw, bh, b.spans);
    SDL_FreeSurface(out);
    return &b;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, out);
  SDL_FreeSurface(out);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Baked& b = baked_[key];
  b = {texture, bw, bh, -minx, -miny, frame_, {}, {}};
  return &b;
}

// Call once a frame. Entries do not free their own textures, so each is destroyed before its entry
// is erased.
void SpriteBaker::end_frame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(baked_, [&](auto& kv) {
    if (frame_ - kv.second.used < kKeepSpriteFrames) return false;
    if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(resized_, [&](auto& kv) {
    if (frame_ - kv.second.used < kKeepSpriteFrames) return false;
    if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(tiles_, [&](auto& kv) { return frame_ - kv.second.used >= kKeepSpriteFrames; });
}

}  // namespace eng
