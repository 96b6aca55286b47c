/*
 * Blends solid boxes and images of premultiplied ARGB words into an SDL surface on the CPU. Both
 * drawing calls first cut their box to the frame and clip, then work row by row, copying where
 * nothing below can show through and blending elsewhere. With SSE2 the row loops take four pixels
 * at a time and leave the remainder to the scalar code, which rounds the same way. Row spans
 * computed once from an image can be passed to each later blend to skip its empty margins.
 */
#include "platform/render/compositor.h"

#include <SDL.h>

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// x * a / 255 for bytes, exact enough for blending.
inline uint32_t mul255(uint32_t x, uint32_t a) {
  // Rounds to nearest without a division: 200 * 128 gives 25728, then (25728 + 100) >> 8 = 100.
  uint32_t t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

struct Tint {
  // The pixels are already multiplied by their alpha, so fading them must scale colour as well as
  // alpha; hence r, g and b carry the tint's alpha too.
  uint32_t r, g, b, a;  // premultiplied multipliers
  bool plain;
  explicit Tint(Color c)
      : r(mul255(c.r, c.a)), g(mul255(c.g, c.a)), b(mul255(c.b, c.a)), a(c.a), plain(c == Color{}) {}
};

inline uint32_t tinted(uint32_t s, const Tint& t) {
  return (mul255(s >> 24, t.a) << 24) | (mul255((s >> 16) & 0xFF, t.r) << 16) | (mul255((s >> 8) & 0xFF, t.g) << 8) |
         mul255(s & 0xFF, t.b);
}

// src over dst for premultiplied ARGB words.
inline uint32_t over(uint32_t s, uint32_t d) {
  // Two channels share each word, 16 bits apart. A lane peaks at 255 * 255 + 128 = 65153, so it
  // never carries into its neighbour. Half black 0x80000000 over white has inv 127 and gives
  // 0xFF7F7F7F.
  uint32_t inv = 255 - (s >> 24);
  uint32_t rb = (d & 0x00FF00FFu) * inv + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((d >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  // A plain add is enough only while no colour in s exceeds its alpha; otherwise a channel would
  // carry into the next.
  return s + (rb | ag);
}

#if defined(__SSE2__)
// Bytes of two pixels widened to 16 bits, times per-lane factors, over 255.
inline __m128i mul255_16(__m128i x, __m128i f) {
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, f), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Per 16-bit lane of two pixels: 255 minus the pixel's alpha.
inline __m128i inverse_alpha(__m128i px16) {
  // Alpha is the highest of a pixel's four lanes, and 0xFF copies that lane over all four.
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
  return _mm_sub_epi16(_mm_set1_epi16(255), a);
}

void blend_row(uint32_t* d, const uint32_t* s, int n, const Tint& t) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
  // Listed from the highest lane down, matching the b, g, r, a byte order of a little-endian ARGB
  // word.
  const __m128i factors = _mm_set_epi16(short(t.a), short(t.r), short(t.g), short(t.b), short(t.a), short(t.r),
                                        short(t.g), short(t.b));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) continue;  // transparent run
    // A tint may lower the alpha, so opaque pixels can be stored directly only when it is plain.
    if (t.plain && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, alpha), alpha)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);  // opaque run
      continue;
    }
    __m128i slo = _mm_unpacklo_epi8(src, zero), shi = _mm_unpackhi_epi8(src, zero);
    if (!t.plain) {
      slo = mul255_16(slo, factors);
      shi = mul255_16(shi, factors);
    }
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i dlo = mul255_16(_mm_unpacklo_epi8(dst, zero), inverse_alpha(slo));
    __m128i dhi = mul255_16(_mm_unpackhi_epi8(dst, zero), inverse_alpha(shi));
    __m128i out = _mm_packus_epi16(_mm_add_epi16(slo, dlo), _mm_add_epi16(shi, dhi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
  // The last n % 4 pixels: for n = 10, two groups of four, then two here.
  for (; i < n; ++i)
    if (s[i]) d[i] = over(t.plain ? s[i] : tinted(s[i], t), d[i]);
}
void fill_row(uint32_t* d, int n, uint32_t premultiplied) {
  const __m128i zero = _mm_setzero_si128();
  // One colour serves the whole row, so it is widened and its inverse alpha computed once, outside
  // the loop.
  const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(int(premultiplied)), zero);
  const __m128i inv = inverse_alpha(src);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i lo = _mm_add_epi16(src, mul255_16(_mm_unpacklo_epi8(dst, zero), inv));
    __m128i hi = _mm_add_epi16(src, mul255_16(_mm_unpackhi_epi8(dst, zero), inv));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < n; ++i) d[i] = over(premultiplied, d[i]);
}
#else
void fill_row(uint32_t* d, int n, uint32_t premultiplied) {
  for (int i = 0; i < n; ++i) d[i] = over(premultiplied, d[i]);
}

void blend_row(uint32_t* d, const uint32_t* s, int n, const Tint& t) {
  for (int i = 0; i < n; ++i)
    if (s[i]) d[i] = over(t.plain ? s[i] : tinted(s[i], t), d[i]);
}
#endif

// The part of the frame a w×h box at (x, y) covers, within the clip when there is one.
struct Covered {
  int x0, y0, x1, y1;
};
Covered covered(const SDL_Surface* frame, int x, int y, int w, int h, const SDL_Rect* clip) {
  // Edges are half open. A box at x = -10 of width 30 covers 0 to 20; one wholly outside gives x0
  // >= x1 or y0 >= y1, which callers must test.
  Covered c{std::max(0, x), std::max(0, y), std::min(frame->w, x + w), std::min(frame->h, y + h)};
  if (clip) {
    c.x0 = std::max(c.x0, clip->x), c.y0 = std::max(c.y0, clip->y);
    c.x1 = std::min(c.x1, clip->x + clip->w), c.y1 = std::min(c.y1, clip->y + clip->h);
  }
  return c;
}

}  // namespace

void fill_over(SDL_Surface* frame, int x, int y, int w, int h, Color c, const SDL_Rect* clip) {
  auto [x0, y0, x1, y1] = covered(frame, x, y, w, h, clip);
  if (x0 >= x1 || y0 >= y1 || c.a == 0) return;
  Tint t(c);
  uint32_t premultiplied = (uint32_t(c.a) << 24) | (t.r << 16) | (t.g << 8) | t.b;
  auto* base = static_cast<uint8_t*>(frame->pixels);
  for (int j = y0; j < y1; ++j) {
    auto* d = reinterpret_cast<uint32_t*>(base + j * frame->pitch) + x0;
    if (c.a == 255) std::fill(d, d + (x1 - x0), premultiplied);
    else fill_row(d, x1 - x0, premultiplied);
  }
}

void visible_spans(const uint32_t* src, int w, int h, std::vector<uint16_t>& out) {
  // Two numbers per row, first visible column and one past the last: pixels 0 0 p 0 p 0 give 2 and
  // 5, keeping the inner gap. A blank row gives w and w, an empty span. Rows must be packed, w
  // pixels apart.
  out.assign(size_t(h) * 2, 0);
  for (int j = 0; j < h; ++j) {
    const uint32_t* row = src + size_t(j) * size_t(w);
    int a = 0, b = w;
    while (a < w && row[a] == 0) ++a;
    while (b > a && row[b - 1] == 0) --b;
    out[size_t(j) * 2] = uint16_t(a);
    out[size_t(j) * 2 + 1] = uint16_t(b);
  }
}

void blend_over(SDL_Surface* frame, const uint32_t* src, int stride, int w, int h, int x, int y, Color tint,
                bool opaque, const uint16_t* spans, const SDL_Rect* clip) {
  auto [x0, y0, x1, y1] = covered(frame, x, y, w, h, clip);
  if (x0 >= x1 || y0 >= y1 || tint.a == 0) return;
  Tint t(tint);
  bool copy = opaque && t.plain;
  auto* base = static_cast<uint8_t*>(frame->pixels);
  for (int j = y0; j < y1; ++j) {
    int a = x0, b = x1;
    if (spans) {
      // Spans count columns of the source, so x moves them into the frame; they can only narrow
      // the clipped range.
      a = std::max(a, x + spans[(j - y) * 2]);
      b = std::min(b, x + spans[(j - y) * 2 + 1]);
      if (a >= b) continue;
    }
    auto* d = reinterpret_cast<uint32_t*>(base + j * frame->pitch) + a;
    // stride counts pixels while pitch counts bytes. Subtracting x and y skips what was cut off:
    // at x = -10 the row starts from source column 10.
    const uint32_t* s = src + size_t(j - y) * size_t(stride) + size_t(a - x);
    if (copy) std::copy(s, s + (b - a), d);
    else blend_row(d, s, b - a, t);
  }
}

}  // namespace eng
