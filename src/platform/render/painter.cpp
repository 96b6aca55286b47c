#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer_impl.h"

namespace eng {

Viewport Painter::viewport() const { return {impl_->width, impl_->height}; }

void Painter::fill(Rect dst, Color c) {
  if (impl_->dry) {
    impl_->mix('f'), impl_->mix(dst), impl_->mix(c);
    return;
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderFillRectF(impl_->renderer, &r);
  ++impl_->draw_calls;
  impl_->queued = true;
}

Vec2 Painter::art_size(std::string_view art) { return impl_->art->natural_size(art); }

void Painter::image(std::string_view art, Rect dst, Color tint, float fill_amount) {
  fill_amount = clampf(fill_amount, 0, 1);
  if (dst.w <= 0 || dst.h <= 0 || fill_amount <= 0) return;
  if (impl_->dry) {
    impl_->mix('i'), impl_->mix(art), impl_->mix(dst), impl_->mix(tint), impl_->mix(fill_amount);
    return;
  }
  const ArtCache::Art* a = impl_->art->get(art, dst.w, dst.h);
  if (!a) return;
  impl_->tint(a->texture, tint);
  SDL_Rect src{0, 0, std::max(1, int(std::lround(float(a->width) * fill_amount))), a->height};
  impl_->copy(a->texture, &src, {dst.x, dst.y, dst.w * fill_amount, dst.h});
}

void Painter::nine_slice(std::string_view art, Rect dst, float border_art, float border_px, Color tint) {
  if (dst.w <= 0 || dst.h <= 0) return;
  if (impl_->dry) {
    impl_->mix('n'), impl_->mix(art), impl_->mix(dst), impl_->mix(border_art), impl_->mix(border_px), impl_->mix(tint);
    return;
  }
  Vec2 natural = impl_->art->natural_size(art);
  if (natural.y <= 0 || border_art <= 0) return image(art, dst, tint);
  float b = std::min({border_px, dst.w * 0.5f, dst.h * 0.5f});
  // Rasterised so that its border is at least as many pixels as it is drawn.
  float scale = b / border_art;
  const ArtCache::Art* a = impl_->art->get(art, natural.x * scale, natural.y * scale);
  if (!a) return;
  impl_->tint(a->texture, tint);
  int sb = int(std::lround(border_art * float(a->height) / natural.y));
  int sx[4] = {0, sb, a->width - sb, a->width};
  int sy[4] = {0, sb, a->height - sb, a->height};
  // Whole-pixel edges: pieces meet without a hairline between them.
  float dx[4] = {std::round(dst.x), std::round(dst.x + b), std::round(dst.x + dst.w - b), std::round(dst.x + dst.w)};
  float dy[4] = {std::round(dst.y), std::round(dst.y + b), std::round(dst.y + dst.h - b), std::round(dst.y + dst.h)};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j] || dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
      SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      impl_->copy(a->texture, &src, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
    }
}

Vec2 Painter::text_size(std::string_view text, int px, bool bold) { return impl_->text->measure(text, px, bold); }

void Painter::text(std::string_view text, Rect box, int px, bool bold, Color c, Align align, VAlign valign, bool wrap) {
  if (impl_->dry) {
    impl_->mix('t'), impl_->mix(text), impl_->mix(box), impl_->mix(px), impl_->mix(bold), impl_->mix(c);
    impl_->mix(align), impl_->mix(valign), impl_->mix(wrap);
    return;
  }
  int wrap_px = wrap ? std::max(1, int(box.w)) : 0;
  const TextCache::Text* t = impl_->text->get(text, px, bold, wrap_px, align);
  if (!t) return;
  float w = float(t->width), h = float(t->height);
  float x = align == Align::Left ? box.x : align == Align::Right ? box.x + box.w - w : box.x + (box.w - w) * 0.5f;
  float y = valign == VAlign::Top ? box.y : valign == VAlign::Bottom ? box.y + box.h - h : box.y + (box.h - h) * 0.5f;
  impl_->tint(t->texture, c);
  // Whole pixels keep glyphs crisp.
  impl_->copy(t->texture, nullptr, {std::round(x), std::round(y), w, h});
}

}  // namespace eng
