/*
 * Points an SDL renderer at a new transparent texture while the object lives, then restores what
 * the constructor saved, so nested objects must end in reverse order.
 */
#include "platform/render/plain_target.h"

namespace eng {

PlainTarget::PlainTarget(SDL_Renderer* renderer, SDL_Texture* source, int w, int h)
    : renderer_(renderer), source_(source), w_(w), h_(h) {
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target_) return;
  previous_ = SDL_GetRenderTarget(renderer_);
  // Read before the switch below, because SDL resets the clip for a new target.
  clipped_ = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip_);
  SDL_SetRenderTarget(renderer_, target_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_GetTextureBlendMode(source_, &source_mode_);
  SDL_SetTextureBlendMode(source_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source_, 255, 255, 255);
  SDL_SetTextureAlphaMod(source_, 255);
}

PlainTarget::~PlainTarget() {
  if (!target_) return;
  SDL_SetTextureBlendMode(source_, source_mode_);
  // The target goes back first, since the clip applies to the current one.
  SDL_SetRenderTarget(renderer_, previous_);
  if (clipped_) SDL_RenderSetClipRect(renderer_, &clip_);
  if (owned_) SDL_DestroyTexture(target_);
}

// Reads whatever target is current, so call it before the renderer is pointed elsewhere.
void PlainTarget::read_pixels(std::vector<uint32_t>& out) const {
  out.resize(size_t(w_) * size_t(h_));
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w_ * 4);
}

// The destructor still restores the renderer and the source.
SDL_Texture* PlainTarget::release() {
  owned_ = false;
  return target_;
}

}  // namespace eng
