/*
 * Renders strings with SDL_ttf and keeps each result as a texture, with premultiplied pixels
 * beside it when `keep_pixels` is set. A lookup builds a key from the text and its layout, and
 * opens fonts on first use. `end_frame` advances the counter that ages entries and now and then
 * destroys old ones, so a returned pointer should not be held across it.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/core/string_hash.h"
#include "platform/render/compositor.h"

namespace eng {

namespace {
constexpr uint64_t kKeepTextFrames = 120;

// If the conversion fails the pixel list stays empty and the texture still serves. Source rows are
// stepped by pitch, because SDL may pad them, while the copy is packed tightly.
void keep_premultiplied(SDL_Surface* surface, TextCache::Text& t) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  t.premultiplied.resize(size_t(t.width) * size_t(t.height));
  for (int y = 0; y < t.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < t.width; ++x) t.premultiplied[size_t(y) * size_t(t.width) + size_t(x)] = premultiplied_pixel(row[x]);
  }
  SDL_FreeSurface(argb);
  visible_spans(t.premultiplied.data(), t.width, t.height, t.spans);
}
}

struct TextCache::Impl {
  SDL_Renderer* renderer;
  std::filesystem::path font_dir;
  bool ttf_ok = false;
  std::unordered_map<int, TTF_Font*> fonts;  // size * 2 + bold
  struct Entry {
    Text text;
    uint64_t used = 0;
  };
  std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries;
  std::string key;
  uint64_t frame = 0;
  int renders = 0;

  TTF_Font* font(int px, bool bold) {
    // Size 16 gives 32 for regular and 33 for bold, so no two fonts share an id.
    int id = px * 2 + (bold ? 1 : 0);
    auto it = fonts.find(id);
    if (it != fonts.end()) return it->second;
    std::filesystem::path file = font_dir / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* f = ttf_ok ? TTF_OpenFont(file.c_str(), px) : nullptr;
    if (!f) std::fprintf(stderr, "text: cannot open %s: %s\n", file.c_str(), TTF_GetError());
    // A failed open is stored as null too, so it is tried and reported once and not for each
    // string.
    fonts[id] = f;
    return f;
  }
};

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font_dir) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->font_dir = std::move(font_dir);
  impl_->ttf_ok = TTF_Init() == 0;
}

TextCache::~TextCache() {
  // The renderer must still exist here, since destroying it frees its textures as well.
  for (auto& [k, e] : impl_->entries) SDL_DestroyTexture(e.text.texture);
  for (auto& [id, f] : impl_->fonts)
    if (f) TTF_CloseFont(f);
  if (impl_->ttf_ok) TTF_Quit();
}

const TextCache::Text* TextCache::get(std::string_view text, int px, bool bold, int wrap_px, Align align) {
  if (text.empty() || px <= 0) return nullptr;
  Impl& m = *impl_;
  // "Hi" at size 16, bold, unwrapped and with alignment value 0 gives "16b00|Hi". The text comes
  // last, so a bar inside it cannot be confused with the separator. Reusing one string avoids an
  // allocation on most lookups.
  m.key.clear();
  m.key += std::to_string(px);
  m.key += bold ? 'b' : 'r';
  m.key += std::to_string(wrap_px);
  m.key += char('0' + int(align));
  m.key += '|';
  m.key += text;
  auto it = m.entries.find(m.key);
  if (it != m.entries.end()) {
    it->second.used = m.frame;
    return &it->second.text;
  }
  TTF_Font* f = m.font(px, bold);
  if (!f) return nullptr;
  std::string s(text);
  // The colour is not part of the key. White lets one entry take on whatever colour it is
  // multiplied by.
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface;
  if (wrap_px > 0) {
    // The alignment is a setting of the shared font, so it is set again before each wrapped
    // render.
    TTF_SetFontWrappedAlign(f, align == Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                               : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
    surface = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, uint32_t(wrap_px));
  } else {
    surface = TTF_RenderUTF8_Blended(f, s.c_str(), white);
  }
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m.renderer, surface);
  Text t{texture, surface->w, surface->h, {}, {}};
  if (texture && keep_pixels) keep_premultiplied(surface, t);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++m.renders;
  // Stored only after everything succeeded, so a failed render is tried again next time.
  auto& e = m.entries[m.key];
  e = {std::move(t), m.frame};
  return &e.text;
}

// Measures a single unwrapped line without rendering or caching it, though it may open the font.
// Empty text or a missing font gives zero.
Vec2 TextCache::measure(std::string_view text, int px, bool bold) {
  TTF_Font* f = text.empty() ? nullptr : impl_->font(px, bold);
  if (!f) return {};
  std::string s(text);
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return {float(w), float(h)};
}

void TextCache::end_frame() {
  Impl& m = *impl_;
  ++m.frame;
  if (m.frame % 60 != 0) return;
  std::erase_if(m.entries, [&](auto& kv) {
    // With a sweep every 60 frames, an unused entry goes after 120 to 179 frames. Its texture is
    // destroyed first, as erasing would lose the last pointer to it.
    if (m.frame - kv.second.used < kKeepTextFrames) return false;
    SDL_DestroyTexture(kv.second.text.texture);
    return true;
  });
}

size_t TextCache::size() const { return impl_->entries.size(); }
int TextCache::renders() const { return impl_->renders; }

}  // namespace eng
