#pragma once
#include <cstdint>

#include "platform/core/math.h"

namespace eng {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color rgb(uint32_t hex, uint8_t alpha = 255) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
  }
};

// An axis-aligned rectangle; on screen and in UI layout y grows downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr Rect scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
  // Grown about its centre to at least the given size.
  constexpr Rect at_least(float min_w, float min_h) const {
    Rect r = *this;
    if (r.w < min_w) r = {r.x - (min_w - r.w) * 0.5f, r.y, min_w, r.h};
    if (r.h < min_h) r = {r.x, r.y - (min_h - r.h) * 0.5f, r.w, min_h};
    return r;
  }
};

// The largest rectangle of the given aspect centred in `box`.
inline Rect fit_aspect(Rect box, Vec2 natural) {
  if (natural.x <= 0 || natural.y <= 0) return box;
  float s = box.w / natural.x < box.h / natural.y ? box.w / natural.x : box.h / natural.y;
  float w = natural.x * s, h = natural.y * s;
  return {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
}

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

}  // namespace eng
