#pragma once
// Inside the render module only: the SDL objects behind a Renderer.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/art_cache.h"
#include "platform/render/damage_tracker.h"
#include "platform/render/sprite_baker.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/stretch_cache.h"
#include "platform/render/text_cache.h"

namespace eng {

// The whole pixels a float rectangle may touch, `margin` pixels wider all round
// (filtering and rounding reach a little past the exact edge).
inline PixelRect pixel_bounds(float x, float y, float w, float h, int margin) {
  // Far outside any frame is kept far outside, without overflowing an int.
  auto px = [](float v) { return !(v > -1.0e8f) ? -100000000 : !(v < 1.0e8f) ? 100000000 : int(v); };
  int x0 = px(std::floor(std::min(x, x + w))) - margin, y0 = px(std::floor(std::min(y, y + h))) - margin;
  int x1 = px(std::ceil(std::max(x, x + w))) + margin, y1 = px(std::ceil(std::max(y, y + h))) + margin;
  return {x0, y0, x1 - x0, y1 - y0};
}

struct RendererImpl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* target = nullptr;  // offscreen frame
  std::unique_ptr<ArtCache> art;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<SpriteBaker> baker;  // software renderers only
  std::unique_ptr<StretchCache> stretch;  // with a frame of 32-bit pixels to blend into
  bool vsync = false;
  bool software = false;  // SDL's software renderer: the frame keeps its pixels between presents
  bool whole_frames = false;  // a changed frame is drawn whole even where it could be drawn in part
  std::string choice;  // why this renderer was taken, for the start-up line
  bool fullscreen = false;
  int windowed_width = 0, windowed_height = 0;  // kept while full screen
  int width = 0, height = 0;
  int sprites_drawn = 0;
  int draw_calls = 0;

  // A dry pass only lists what the frame would draw, each item as a key of
  // everything that decides its pixels and the pixels it may touch; compared
  // with the frame on screen, that gives what has to be drawn again.
  bool dry = false;
  uint64_t fingerprint = 0;  // the key of the item being listed
  DamageTracker damage;
  // Sprites placed by the dry pass, drawn from by the pass that follows it in the same frame.
  std::vector<SpritePlan> sprite_plans;
  bool planned = false;
  long presented = 0;
  long partial_frames = 0;  // of those presented, how many only in part

  template <class T>
  void mix(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) fingerprint = (fingerprint ^ b) * 0x100000001B3ull;
  }
  void mix(const std::string& text) { mix(std::string_view(text)); }
  void mix(const char* text) { mix(std::string_view(text)); }
  void mix(std::string_view text) {
    mix(text.size());
    for (char c : text) fingerprint = (fingerprint ^ uint8_t(c)) * 0x100000001B3ull;
  }
  // Lists one item in a dry pass: its kind, the values that decide its pixels.
  template <class... T>
  void list(PixelRect bounds, bool whole, const T&... values) {
    fingerprint = 0xCBF29CE484222325ull;
    (mix(values), ...);
    damage.add(fingerprint, bounds, whole);
  }

  // A partial frame draws only inside these (disjoint) rectangles; empty: all of it.
  std::vector<SDL_Rect> clips;
  // A draw whose pixels depend on its clip was cut by one: the frame is redone whole.
  bool inexact = false;
  // Draws an item once per damaged rectangle it meets, clipped to it; `draw`
  // gets the clip (null: the whole frame). A `whole` item lies inside the
  // damage entire and is drawn once, unclipped, as a full frame would.
  template <class Draw>
  void each_clip(PixelRect bounds, bool whole, Draw&& draw) {
    if (clips.empty()) return draw(static_cast<const SDL_Rect*>(nullptr));
    bool met = false;
    for (const SDL_Rect& c : clips) {
      if (!bounds.overlaps({c.x, c.y, c.w, c.h})) continue;
      if (whole) {
        met = true;
        break;
      }
      SDL_RenderSetClipRect(renderer, &c);
      draw(&c);
    }
    if (whole && met) {
      SDL_RenderSetClipRect(renderer, nullptr);
      draw(static_cast<const SDL_Rect*>(nullptr));
    }
  }
  // Whether a partial frame draws anything of an item: one it does not is not even looked up.
  bool meets_damage(PixelRect bounds) const {
    for (const SDL_Rect& c : clips)
      if (bounds.overlaps({c.x, c.y, c.w, c.h})) return true;
    return clips.empty();
  }
  // For a draw through a clip-dependent path that was listed as clip-free.
  void note_clipped(PixelRect bounds, const SDL_Rect* clip) {
    if (clip && !PixelRect{clip->x, clip->y, clip->w, clip->h}.contains(bounds.intersect({0, 0, width, height})))
      inexact = true;
  }

  // The art for one item, noting when a picture already drawn this frame is
  // rasterised afresh (larger): what was drawn from it before would now differ.
  std::vector<const ArtCache::Art*> arts_drawn;
  bool art_changed = false;
  const ArtCache::Art* art_for(std::string_view path, float w, float h, bool pixels_only = false) {
    int before = art->rasterisations() + art->disk_loads();
    const ArtCache::Art* a = pixels_only ? art->get_pixels(path, w, h) : art->get(path, w, h);
    if (!a) return nullptr;
    if (before != art->rasterisations() + art->disk_loads() &&
        std::find(arts_drawn.begin(), arts_drawn.end(), a) != arts_drawn.end())
      art_changed = true;
    arts_drawn.push_back(a);
    return a;
  }

  void tint(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
  }
  void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst) {
    SDL_RenderCopyF(renderer, t, src, &dst);
    ++draw_calls;
    queued = true;
  }
  // SDL queues its draws: run them before writing into the frame directly.
  bool queued = false;
  SDL_Surface* direct_frame() {
    if (queued) SDL_RenderFlush(renderer);
    queued = false;
    // A software renderer in a window draws into the window's own surface.
    return target ? target : SDL_GetWindowSurface(window);
  }
};

}  // namespace eng
