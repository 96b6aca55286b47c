#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/render_types.h"

struct SDL_Surface;
struct SDL_Rect;

namespace eng {

// Blends premultiplied ARGB pixels over an ARGB8888 frame at whole-pixel (x, y),
// clipped to the frame, tinted by `tint` (colour and alpha). Much faster than a
// software-renderer blit for the many small parts of a battle.
// `stride` is the source's row length in pixels; `opaque` sources are copied.
// `spans`, when given, holds each row's first and past-last visible pixel;
// `clip`, when given, bounds what is written (else the frame does).
void blend_over(SDL_Surface* frame, const uint32_t* src, int stride, int w, int h, int x, int y, Color tint,
                bool opaque = false, const uint16_t* spans = nullptr, const SDL_Rect* clip = nullptr);

// A rectangle of one colour (its alpha blends it) over the frame, clipped to
// the frame and to `clip` when given.
void fill_over(SDL_Surface* frame, int x, int y, int w, int h, Color c, const SDL_Rect* clip = nullptr);

// A straight-alpha ARGB pixel with its colour multiplied by its alpha, rounded
// to nearest, as the blending above expects.
inline uint32_t premultiplied_pixel(uint32_t c) {
  uint32_t a = c >> 24;
  auto channel = [&](int shift) {
    uint32_t t = ((c >> shift) & 0xFF) * a + 128;
    return ((t + (t >> 8)) >> 8) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Each row's first and past-last pixel that is not fully transparent.
void visible_spans(const uint32_t* src, int w, int h, std::vector<uint16_t>& out);

}  // namespace eng
