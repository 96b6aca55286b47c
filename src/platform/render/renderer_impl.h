#pragma once
// Inside the render module only: the SDL objects behind a Renderer.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/art_cache.h"
#include "platform/render/sprite_baker.h"
#include "platform/render/text_cache.h"

namespace eng {

struct RendererImpl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* target = nullptr;  // offscreen frame
  std::unique_ptr<ArtCache> art;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<SpriteBaker> baker;  // software renderers only
  bool vsync = false;
  std::string choice;  // why this renderer was taken, for the start-up line
  bool fullscreen = false;
  int windowed_width = 0, windowed_height = 0;  // kept while full screen
  int width = 0, height = 0;
  int sprites_drawn = 0;
  int draw_calls = 0;

  // A dry pass only sums up what the frame would draw: when the sum matches
  // the frame on screen, nothing is drawn or presented.
  bool dry = false;
  uint64_t fingerprint = 0;
  uint64_t on_screen = 0;  // the fingerprint of the frame presented last
  bool stale = true;       // the window lost its pixels (shown, exposed, resized)
  long presented = 0;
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
