#pragma once
// Inside the render module only: the SDL objects behind a Renderer.
#include <SDL.h>

#include <memory>
#include <string>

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
  bool fullscreen = false;
  int windowed_width = 0, windowed_height = 0;  // kept while full screen
  int width = 0, height = 0;
  int sprites_drawn = 0;
  int draw_calls = 0;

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
