/*
 * Draws fills, pictures, bordered panels and text, either by blending pixels straight into the
 * frame, when `stretch` exists, or through SDL. Each drawing method first works out the pixels it
 * may touch. While `dry` is set it only hands these to `list`, with the values that decide its
 * look, and returns; otherwise it draws through `each_clip`. The listed values must therefore keep
 * step with the drawing code: an input left out would let a changed item pass for an unchanged one
 * and stay stale on screen.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/compositor.h"
#include "platform/render/renderer_impl.h"

namespace eng {

Viewport Painter::viewport() const { return {impl_->width, impl_->height}; }

void Painter::fill(Rect dst, Color c) {
  if (impl_->stretch) {
    // Blended straight into the frame, over the whole pixels SDL would cover.
    int x = int(dst.x), y = int(dst.y), w = std::max(int(dst.w), 1), h = std::max(int(dst.h), 1);
    // The casts drop fractions and the size is at least one pixel: a line at x 10.7, 0.4 wide,
    // fills column 10 instead of vanishing.
    PixelRect bounds{x, y, w, h};
    // The key takes the whole-pixel rectangle, not `dst`, so a move from x 10.2 to 10.7 causes no
    // damage.
    if (impl_->dry) return impl_->list(bounds, false, 'F', bounds, c);
    impl_->each_clip(bounds, false, [&](const SDL_Rect* clip) {
      fill_over(impl_->direct_frame(), x, y, w, h, c, clip);
      ++impl_->draw_calls;
    });
    return;
  }
  PixelRect bounds = pixel_bounds(dst.x, dst.y, dst.w, dst.h, 1);
  if (impl_->dry) return impl_->list(bounds, false, 'f', dst, c);
  impl_->each_clip(bounds, false, [&](const SDL_Rect*) {
    // At alpha 255 the colour replaces what lies below, so blending can be off without changing
    // the result.
    SDL_SetRenderDrawBlendMode(impl_->renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(impl_->renderer, &r);
    ++impl_->draw_calls;
    impl_->queued = true;
  });
}

Vec2 Painter::art_size(std::string_view art) { return impl_->art->natural_size(art); }

void Painter::image(std::string_view art, Rect dst, Color tint, float fill_amount) {
  // Clamped before it is listed, so 1 and 1.5 give the same key. At 0 nothing is listed, and the
  // bar shown before then counts as gone and its place as damaged.
  fill_amount = clampf(fill_amount, 0, 1);
  if (dst.w <= 0 || dst.h <= 0 || fill_amount <= 0) return;
  RendererImpl& m = *impl_;
  if (m.stretch) {
    // Resampled once to its whole-pixel size; a fill shows the left share of it.
    int x0 = int(std::round(dst.x)), y0 = int(std::round(dst.y));
    // Both edges are rounded and the size is their difference, so neighbours that share an edge
    // meet. With x 10.4 and width 5.2 the edges are 10 and 16, giving 6 pixels, not 5.
    int w = int(std::round(dst.x + dst.w)) - x0, h = int(std::round(dst.y + dst.h)) - y0;
    // Any fill above zero shows at least one column: 40 pixels at 0.01 would round to 0.
    int shown = fill_amount >= 1 ? w : std::max(1, int(std::lround(float(w) * fill_amount)));
    PixelRect bounds{x0, y0, shown, h};
    if (m.dry) return m.list(bounds, false, 'I', art, x0, y0, w, h, shown, tint);
    // Tested before the art is looked up, so a picture outside the damage costs no lookup or
    // resampling.
    if (w < 1 || h < 1 || !m.meets_damage(bounds)) return;
    const ArtCache::Art* a = m.art_for(art, dst.w, dst.h);
    const StretchCache::Raster* r = a ? m.stretch->picture(*a, w, h) : nullptr;
    if (!r) return;
    m.each_clip(bounds, false, [&](const SDL_Rect* clip) {
      // The row length stays the raster's full width while only `shown` columns are blended, so a
      // partial fill crops the picture instead of squeezing it.
      blend_over(m.direct_frame(), r->premultiplied.data(), r->width, shown, h, x0, y0, tint, r->opaque, r->spans.data(),
                 clip);
      ++m.draw_calls;
    });
    return;
  }
  // Stretched by SDL, which resamples from wherever a clip cuts it.
  PixelRect bounds = pixel_bounds(dst.x, dst.y, dst.w * fill_amount, dst.h, 2);
  if (m.dry) return m.list(bounds, true, 'i', art, dst, tint, fill_amount);
  if (!m.meets_damage(bounds)) return;
  const ArtCache::Art* a = m.art_for(art, dst.w, dst.h);
  if (!a) return;
  m.each_clip(bounds, true, [&](const SDL_Rect*) {
    m.tint(a->texture, tint);
    // The source is cut by the same share as the destination, which keeps the scale: at 0.25 a
    // 200-pixel-wide art gives its first 50 columns.
    SDL_Rect src{0, 0, std::max(1, int(std::lround(float(a->width) * fill_amount))), a->height};
    m.copy(a->texture, &src, {dst.x, dst.y, dst.w * fill_amount, dst.h});
  });
}

void Painter::nine_slice(std::string_view art, Rect dst, float border_art, float border_px, Color tint) {
  if (dst.w <= 0 || dst.h <= 0) return;
  RendererImpl& m = *impl_;
  Vec2 natural = m.art->natural_size(art);
  // Both values are divisors further down; without them there is no border to keep, so the art is
  // stretched as one picture.
  if (natural.y <= 0 || border_art <= 0) return image(art, dst, tint);
  // Opposite borders must not cross: in a box 30 high, a border of 20 is cut to 15.
  float b = std::min({border_px, dst.w * 0.5f, dst.h * 0.5f});
  // Whole-pixel edges: pieces meet without a hairline between them.
  float dx[4] = {std::round(dst.x), std::round(dst.x + b), std::round(dst.x + dst.w - b), std::round(dst.x + dst.w)};
  float dy[4] = {std::round(dst.y), std::round(dst.y + b), std::round(dst.y + dst.h - b), std::round(dst.y + dst.h)};
  PixelRect bounds = pixel_bounds(dst.x, dst.y, dst.w, dst.h, 2);
  // A composed panel is blended pixel by pixel and may be cut anywhere; SDL's scaled pieces may
  // not, so only they are listed as whole.
  if (m.dry) return m.list(bounds, !m.stretch, 'n', art, dst, border_art, border_px, tint);
  if (!m.meets_damage(bounds)) return;
  // Rasterised so that its border is at least as many pixels as it is drawn.
  float scale = b / border_art;
  const ArtCache::Art* a = m.art_for(art, natural.x * scale, natural.y * scale);
  if (!a) return;
  // The border is measured again in the raster received: art 100 high with a border of 10,
  // rasterised 200 high, has one of 20.
  int sb = int(std::lround(border_art * float(a->height) / natural.y));
  if (m.stretch) {
    // Composed once at its whole-pixel size, then blended as one picture.
    StretchCache::Slices slices{sb,
                                {int(dx[1] - dx[0]), int(dx[2] - dx[0]), int(dx[3] - dx[0])},
                                {int(dy[1] - dy[0]), int(dy[2] - dy[0]), int(dy[3] - dy[0])}};
    // The cuts are offsets from the panel's own corner, so the composed picture does not depend on
    // where it is drawn.
    const StretchCache::Raster* r = m.stretch->nine_slice(*a, slices);
    if (!r) return;
    m.each_clip(bounds, false, [&](const SDL_Rect* clip) {
      blend_over(m.direct_frame(), r->premultiplied.data(), r->width, r->width, r->height, int(dx[0]), int(dy[0]), tint,
                 r->opaque, r->spans.data(), clip);
      ++m.draw_calls;
    });
    return;
  }
  m.each_clip(bounds, true, [&](const SDL_Rect*) {
    m.tint(a->texture, tint);
    int sx[4] = {0, sb, a->width - sb, a->width};
    int sy[4] = {0, sb, a->height - sb, a->height};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        // Pieces without area are skipped: a box 30 wide with borders of 15 has no middle column.
        if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j] || dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
        SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
        m.copy(a->texture, &src, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
      }
  });
}

Vec2 Painter::text_size(std::string_view text, int px, bool bold) { return impl_->text->measure(text, px, bold); }

void Painter::text(std::string_view text, Rect box, int px, bool bold, Color c, Align align, VAlign valign, bool wrap) {
  // 0 stands for no wrapping, so a box narrower than a pixel is raised to 1 to keep wrapping on.
  int wrap_px = wrap ? std::max(1, int(box.w)) : 0;
  // Needed in the dry pass too, because alignment and bounds depend on the laid-out size.
  const TextCache::Text* t = impl_->text->get(text, px, bold, wrap_px, align);
  if (!t) return;
  float w = float(t->width), h = float(t->height);
  // The box only places the text and does not clip it: 60 pixels centred in 100 start 20 in, while
  // 120 start 10 before the box.
  float x = align == Align::Left ? box.x : align == Align::Right ? box.x + box.w - w : box.x + (box.w - w) * 0.5f;
  float y = valign == VAlign::Top ? box.y : valign == VAlign::Bottom ? box.y + box.h - h : box.y + (box.h - h) * 0.5f;
  // Whole pixels keep glyphs crisp, and a plain copy is clipped exactly.
  x = std::round(x), y = std::round(y);
  PixelRect bounds = pixel_bounds(x, y, w, h, 0);
  if (impl_->dry) return impl_->list(bounds, false, 't', text, px, bold, wrap_px, align, x, y, c);
  impl_->each_clip(bounds, false, [&](const SDL_Rect* clip) {
    if (!t->premultiplied.empty()) {
      blend_over(impl_->direct_frame(), t->premultiplied.data(), t->width, t->width, t->height, int(x), int(y), c, false,
                 t->spans.data(), clip);
      ++impl_->draw_calls;
      return;
    }
    impl_->tint(t->texture, c);
    impl_->copy(t->texture, nullptr, {x, y, w, h});
  });
}

}  // namespace eng
