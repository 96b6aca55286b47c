#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// A fresh w×h render target, cleared to transparent and made current, into
// which `source` is copied as it is: no blending, no colour or alpha change.
// Used to resample art once at an exact size. When it ends, the renderer's
// earlier target and clip and the source's blend mode are put back, and the
// target is destroyed unless it was released.
class PlainTarget {
 public:
  PlainTarget(SDL_Renderer* renderer, SDL_Texture* source, int w, int h);
  ~PlainTarget();
  PlainTarget(const PlainTarget&) = delete;
  PlainTarget& operator=(const PlainTarget&) = delete;

  // None when the target could not be made; nothing else then works.
  SDL_Texture* texture() const { return target_; }
  void copy(const SDL_Rect* from, const SDL_Rect* to) const { SDL_RenderCopy(renderer_, source_, from, to); }
  // The target's ARGB8888 pixels, w×h, straight alpha.
  void read_pixels(std::vector<uint32_t>& out) const;
  // Keeps the target alive past this object; the caller owns it.
  SDL_Texture* release();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* source_;
  SDL_Texture* target_ = nullptr;
  bool owned_ = true;
  int w_, h_;
  SDL_Texture* previous_ = nullptr;
  SDL_Rect clip_{};
  bool clipped_ = false;
  SDL_BlendMode source_mode_ = SDL_BLENDMODE_NONE;
};

}  // namespace eng
