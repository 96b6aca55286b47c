#pragma once
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Label textures, rendered white once per (text, font, size, wrap) and tinted
// by colour modulation; ones not drawn for a while are dropped.
class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::vector<uint32_t> premultiplied;  // with `keep_pixels`: white, ARGB
    std::vector<uint16_t> spans;          // each row's visible part of those
  };

  TextCache(SDL_Renderer* renderer, std::filesystem::path font_dir);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Keeps each label's pixels too, for blending straight into a frame.
  bool keep_pixels = false;

  // `wrap_px` 0: one line. Null for empty text or a missing font.
  const Text* get(std::string_view text, int px, bool bold, int wrap_px = 0, Align align = Align::Left);
  // One line's size in pixels.
  Vec2 measure(std::string_view text, int px, bool bold);
  void end_frame();

  size_t size() const;
  int renders() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
