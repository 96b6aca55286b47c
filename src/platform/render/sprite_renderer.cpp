/*
 * Turns the world's visible sprites into screen rectangles and draws them back to front. Sprites
 * are collected and sorted, then each gets a plan holding its size, position, bounds and the path
 * its pixels will take. In a dry pass the drawing call only lists those plans and marks them as
 * ready; the pass that follows reuses them, so the sprites they point to must stay alive in
 * between. While drawing, a sprite that cannot be baked falls back to a resampled picture if it is
 * upright, and otherwise to SDL's own scaling and turning.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/compositor.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/sprite.h"

namespace eng {

namespace {

// Larger sprites (backgrounds) are scaled by SDL: baking them at every zoom step would stall.
constexpr float kBakeLimit = 512;

// Everything the sort compares, copied next to the pointer so that the transform is read once per
// sprite and not in each comparison.
struct Keyed {
  int layer, order;
  float z;
  uint64_t serial;
  Sprite* sprite;
};

// Keeps its capacity from frame to frame. Callers on one thread share it, so its contents last
// only until the next use.
std::vector<Sprite*>& scratch() {
  thread_local std::vector<Sprite*> v;
  return v;
}

// Where physics would put the object between its last two steps.
Vec3 drawn_position(const Sprite& s, float alpha) {
  // The body's shift is added to the sprite's own position instead of replacing it, so a sprite on
  // a child object keeps its distance from the body. With the body at 10, its interpolated
  // position at 9.5 and the sprite at 12, the sprite is drawn at 11.5.
  Vec3 p = s.transform().position();
  RigidBody* body = s.object().get_in_parent<RigidBody>();
  if (body && body->has_body()) p = p + (body->interpolated_position(alpha) - body->transform().position());
  return p;
}

// One axis of a wrapped blit: up to two source spans and where they land.
int wrap_spans(float offset, int tex, float x, float w, int src[2][2], float dst[2][2]) {
  // Taking the floor away brings negative offsets into range too: -0.25 becomes 0.75.
  float f = offset - std::floor(offset);
  int cut = int(std::lround(f * float(tex)));
  // Rounding can put the cut on either end of the picture. An offset of 0.999 on 100 texels gives
  // a cut of 100, which would leave an empty second span, so the picture is drawn in one piece.
  if (cut <= 0 || cut >= tex) {
    src[0][0] = 0, src[0][1] = tex, dst[0][0] = x, dst[0][1] = w;
    return 1;
  }
  // With offset 0.25, 100 texels, x = 10 and w = 200, the cut is 25 and `first` is 150: texels 25
  // to 99 land on 10 to 160, and texels 0 to 24 on 160 to 210. The second width is what remains of
  // `w`, so the two pieces fill the rectangle.
  float first = w * float(tex - cut) / float(tex);
  src[0][0] = cut, src[0][1] = tex - cut, dst[0][0] = x, dst[0][1] = first;
  src[1][0] = 0, src[1][1] = cut, dst[1][0] = x + first, dst[1][1] = w - first;
  return 2;
}

// A scrolled picture wraps around inside its rectangle: two blits a scrolled axis.
void draw_wrapped(RendererImpl& impl, const ArtCache::Art& art, const SDL_FRect& dst, Vec2 offset) {
  int sx[2][2], sy[2][2];
  float dx[2][2], dy[2][2];
  int nx = wrap_spans(offset.x, art.width, dst.x, dst.w, sx, dx);
  int ny = wrap_spans(offset.y, art.height, dst.y, dst.h, sy, dy);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      SDL_Rect src{sx[i][0], sy[j][0], sx[i][1], sy[j][1]};
      impl.copy(art.texture, &src, {dx[i][0], dy[j][0], dx[i][1], dy[j][1]});
    }
}

// The same, blended straight into an offscreen frame from exact-size pixels.
void draw_wrapped_direct(RendererImpl& impl, const SpriteBaker::Baked& b, int x, int y, Vec2 offset, Color tint,
                         bool opaque, const SDL_Rect* clip) {
  // Each axis is given the picture's own size as its drawn size, so the pieces are copied 1:1 and
  // rounding their positions recovers whole pixels.
  int sx[2][2], sy[2][2];
  float dx[2][2], dy[2][2];
  int nx = wrap_spans(offset.x, b.width, float(x), float(b.width), sx, dx);
  int ny = wrap_spans(offset.y, b.height, float(y), float(b.height), sy, dy);
  SDL_Surface* frame = impl.direct_frame();
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Points at the first pixel of the piece. The row stride passed on stays the full picture
      // width, however narrow the piece is.
      const uint32_t* src = b.premultiplied.data() + size_t(sy[j][0]) * size_t(b.width) + size_t(sx[i][0]);
      blend_over(frame, src, b.width, sx[i][1], sy[j][1], int(std::lround(dx[i][0])), int(std::lround(dy[j][0])), tint,
                 opaque, nullptr, clip);
      ++impl.draw_calls;
    }
}

// A large upright picture from the tiles the screen shows, each resampled once
// (and kept in use), each blended inside the damage it meets.
bool draw_tiles(RendererImpl& impl, const ArtCache::Art& art, int x0, int y0, int w, int h, Color tint) {
  const int t = SpriteBaker::kTile;
  // Only tiles that reach the screen are asked for. With x0 = -300, w = 2000 and a screen 800
  // wide, the visible columns are 300 to 1099, which are tiles 1 to 4; tile 1 then starts at x =
  // -44.
  int first_x = std::max(0, -x0) / t, last_x = std::min(w, impl.width - x0) - 1;
  int first_y = std::max(0, -y0) / t, last_y = std::min(h, impl.height - y0) - 1;
  // Tested before the division, because integer division rounds towards zero: -1 / 256 is 0 and
  // would pass for the first tile.
  if (last_x < 0 || last_y < 0) return true;  // off screen
  last_x /= t, last_y /= t;
  for (int ty = first_y; ty <= last_y; ++ty)
    for (int tx = first_x; tx <= last_x; ++tx) {
      const SpriteBaker::Baked* tile = impl.baker->resized_tile(art, w, h, tx, ty);
      // A tile that cannot be made sends the caller on to the picture resampled as a whole.
      if (!tile) return false;
      int x = x0 + tx * t, y = y0 + ty * t;
      impl.each_clip({x, y, tile->width, tile->height}, false, [&](const SDL_Rect* clip) {
        blend_over(impl.direct_frame(), tile->premultiplied.data(), tile->width, tile->width, tile->height, x, y, tint,
                   art.opaque, nullptr, clip);
        ++impl.draw_calls;
      });
    }
  return true;
}

}  // namespace

// Leaves out hidden sprites, ones without art and fully transparent ones, then replaces the
// contents of `out` with the sorted rest.
void collect_sprites(World& world, std::vector<Sprite*>& out) {
  std::vector<Sprite*>& all = scratch();
  world.find_all<Sprite>(all);
  thread_local std::vector<Keyed> keyed;
  keyed.clear();
  for (Sprite* s : all)
    if (s->visible && !s->art.empty() && s->color.a > 0)
      keyed.push_back({s->layer, s->order, s->transform().position().z, s->serial(), s});
  // The serial settles ties. std::sort does not keep equal elements in order, so without it
  // overlapping sprites at the same depth could swap places between frames.
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });
  out.clear();
  for (const Keyed& k : keyed) out.push_back(k.sprite);
}

namespace {

// The pixels a turned rectangle may cover: pivot `c` inside `w` x `h` at `at`.
PixelRect turned_bounds(Vec2 at, float w, float h, float cx, float cy, float angle) {
  // Finds the extremes of the four turned corners, measured from the pivot, which is the point
  // that stays fixed. On a y-down screen this rotation is clockwise for positive angles, matching
  // the plan's `angle`.
  float rad = angle * 3.14159265f / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  float minx = 0, miny = 0, maxx = 0, maxy = 0;
  bool first = true;
  for (float x : {-cx, w - cx})
    for (float y : {-cy, h - cy}) {
      float rx = c * x - s * y, ry = s * x + c * y;
      minx = first ? rx : std::min(minx, rx), maxx = first ? rx : std::max(maxx, rx);
      miny = first ? ry : std::min(miny, ry), maxy = first ? ry : std::max(maxy, ry);
      first = false;
    }
  // Baked parts are drawn at quantised sizes (2 %) and angles (2 degrees), a ring wider.
  int margin = 2 + int(0.04f * (w + h));
  // A 100 x 60 sprite gets a margin of 2 + int(6.4) = 8 pixels.
  return pixel_bounds(at.x + minx, at.y + miny, maxx - minx, maxy - miny, margin);
}

}  // namespace

// Works out each sprite's place without drawing. Sprites with no natural size, ones under half a
// pixel on either axis and ones wholly off screen get no plan, so neither pass sees them.
void plan_sprites(World& world, RendererImpl& impl, const Camera& camera, std::vector<SpritePlan>& plans) {
  thread_local std::vector<Sprite*> order;
  collect_sprites(world, order);
  plans.clear();
  Viewport vp{impl.width, impl.height};
  float ppu = camera.pixels_per_unit(vp);
  float alpha = world.time().physics_alpha;
  for (Sprite* s : order) {
    Vec2 natural = impl.art->natural_size(s->art);
    if (natural.x <= 0 || natural.y <= 0) continue;
    // An unset axis follows the picture's proportions: a 200 x 100 picture with only a height of 3
    // becomes 6 wide. With both unset, a hundred picture pixels make one world unit, so it would
    // be 2 x 1.
    Vec2 size = s->size;
    if (size.x <= 0 && size.y <= 0) size = natural * 0.01f;
    else if (size.x <= 0) size.x = size.y * natural.x / natural.y;
    else if (size.y <= 0) size.y = size.x * natural.y / natural.x;
    Vec3 scale = s->transform().lossy_scale();
    // The size ignores the sign of the scale, which comes back below as mirroring.
    float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
    if (w < 0.5f || h < 0.5f) continue;
    Vec2 at = camera.world_to_screen(drawn_position(*s, alpha).xy(), vp);
    float reach = w + h;  // covers any pivot and rotation
    if (at.x + reach < 0 || at.x - reach > float(vp.width) || at.y + reach < 0 || at.y - reach > float(vp.height))
      continue;
    SpritePlan p;
    p.sprite = s, p.w = w, p.h = h, p.at = at;
    p.flip_x = scale.x < 0, p.flip_y = scale.y < 0;
    // Mirroring moves the pivot to the other side of the rectangle, so the pivot point itself
    // stays at `at`. A pivot of 0.25 on a width of 100 lies at 25, or at 75 when mirrored.
    p.cx = (p.flip_x ? 1 - s->pivot.x : s->pivot.x) * w;
    p.cy = (p.flip_y ? 1 - s->pivot.y : s->pivot.y) * h;
    p.dst = {at.x - p.cx, at.y - p.cy, w, h};
    // Counter-clockwise in the world is clockwise on a y-down screen.
    p.angle = -s->transform().rotation().euler_z();
    p.scrolled = s->texture_offset.x != 0 || s->texture_offset.y != 0;
    // Mirrored sprites do not count as straight, since the Resized and Stretched paths copy a
    // picture without flipping it.
    p.straight = std::fabs(p.angle) < 0.01f && !p.flip_x && !p.flip_y;
    // The first matching case wins. With a baker, a 600 x 100 upright picture is over the limit
    // and becomes Resized, while the same picture turned by 10 degrees becomes Turned. A small
    // upright picture that scrolls is Resized as well, because baked parts do not wrap. Without a
    // baker only Stretched and Turned remain.
    p.path = impl.baker && !p.scrolled && std::max(w, h) <= kBakeLimit && w >= 1 && h >= 1 ? SpritePath::Baked
             : impl.baker && p.straight                                                     ? SpritePath::Resized
             : p.straight                                                                   ? SpritePath::Stretched
                                                                                            : SpritePath::Turned;
    // Large and upright: resampled once to its drawn size, then copied 1:1.
    // Edges rounded, not sizes: tiles side by side meet without a gap.
    float x0 = std::round(p.dst.x), y0 = std::round(p.dst.y);
    // A left edge at 10.4 and a width of 20.3 give edges at 10 and 31, so 21 pixels. A neighbour
    // starting at 30.7 also rounds to 31 and meets it exactly.
    p.px = {x0, y0, std::round(p.dst.x + p.dst.w) - x0, std::round(p.dst.y + p.dst.h) - y0};
    // These bounds decide whether a sprite is redrawn at all, so they must cover each pixel its
    // path can touch, including the change from rounding or quantising.
    p.bounds = p.path == SpritePath::Resized ? pixel_bounds(p.px.x, p.px.y, p.px.w, p.px.h, 1)
               : p.path == SpritePath::Baked || p.path == SpritePath::Turned
                   ? turned_bounds(at, w, h, p.cx, p.cy, p.angle)
                   : pixel_bounds(p.dst.x, p.dst.y, p.dst.w, p.dst.h, 2);
    plans.push_back(p);
  }
}

void draw_sprites(World& world, RendererImpl& impl, const Camera& camera) {
  // The dry pass works out where everything goes; the drawing that follows it reuses that.
  if (!impl.planned) plan_sprites(world, impl, camera, impl.sprite_plans);
  // Nothing is drawn in a dry pass. Each plan is listed with the values that determine its look,
  // so a change in one of them shows up as a difference.
  if (impl.dry) {
    impl.planned = true;
    for (const SpritePlan& p : impl.sprite_plans) {
      const Sprite* s = p.sprite;
      // These two paths are scaled by SDL, so a part redrawn under a clip may not match the pixels
      // of the whole.
      bool whole = p.path == SpritePath::Stretched || p.path == SpritePath::Turned;
      if (p.path == SpritePath::Resized) {
        // A slowly scrolled picture changes only when its cut moves a whole pixel.
        int cut_x = int(std::lround((s->texture_offset.x - std::floor(s->texture_offset.x)) * p.px.w));
        // At 200 pixels, offsets of 0.101 and 0.102 both cut at pixel 20, so the listed values
        // stay the same and the picture does not count as changed.
        int cut_y = int(std::lround((s->texture_offset.y - std::floor(s->texture_offset.y)) * p.px.h));
        impl.list(p.bounds, whole, 'r', s->art, p.px, cut_x, cut_y, s->color);
      } else {
        impl.list(p.bounds, whole, 's', s->art, p.at, p.w, p.h, s->pivot, p.flip_x, p.flip_y, p.angle, s->color,
                  s->texture_offset);
      }
    }
    return;
  }
  for (const SpritePlan& plan : impl.sprite_plans) {
    Sprite* s = plan.sprite;
    const float w = plan.w, h = plan.h, cx = plan.cx, cy = plan.cy, angle = plan.angle;
    const Vec2 at = plan.at;
    const bool flip_x = plan.flip_x, flip_y = plan.flip_y, scrolled = plan.scrolled, straight = plan.straight;
    const PixelRect bounds = plan.bounds;
    // A copy, since a failed bake may change it below. `whole` keeps describing the planned path.
    SpritePath path = plan.path;
    const bool whole = path == SpritePath::Stretched || path == SpritePath::Turned;
    const SDL_FRect dst{plan.dst.x, plan.dst.y, plan.dst.w, plan.dst.h}, px{plan.px.x, plan.px.y, plan.px.w, plan.px.h};
    const float x0 = px.x, y0 = px.y;
    if (!impl.meets_damage(bounds)) continue;
    // Parts and backgrounds blended from CPU pixels need no texture.
    const ArtCache::Art* art = impl.art_for(s->art, w, h, impl.baker && impl.baker->cpu_pixels);
    if (!art) continue;
    ++impl.sprites_drawn;
    if (path == SpritePath::Baked) {
      if (auto* baked = impl.baker->get(*art, w, h, s->pivot.x, s->pivot.y, angle, flip_x, flip_y)) {
        // Rounds the corner and not the pivot: with the pivot on screen at 100.4 and at 12.5
        // inside the texture, the copy starts at lround(87.9) = 88.
        int x = int(std::lround(at.x - baked->pivot_x)), y = int(std::lround(at.y - baked->pivot_y));
        impl.each_clip(bounds, false, [&](const SDL_Rect* clip) {
          // A baked part without a texture holds CPU pixels, which are blended straight into the
          // frame.
          if (!baked->texture) {
            blend_over(impl.direct_frame(), baked->premultiplied.data(), baked->width, baked->width, baked->height, x, y,
                       s->color, false, baked->spans.data(), clip);
            ++impl.draw_calls;
            return;
          }
          impl.tint(baked->texture, s->color);
          // Whole pixels: a plain copy, the software renderer's fast path.
          impl.copy(baked->texture, nullptr, {float(x), float(y), float(baked->width), float(baked->height)});
        });
        continue;
      }
      // A turned or mirrored part cannot take the resampled path, so it goes on to SDL's turning
      // below.
      if (straight) path = SpritePath::Resized;
    }
    if (path == SpritePath::Resized) {
      // The baker is not null here, as this path is reached only from plans made with one.
      // Scrolled pictures skip the tiles, whose grid does not wrap.
      if (impl.baker->cpu_pixels && !scrolled && draw_tiles(impl, *art, int(x0), int(y0), int(px.w), int(px.h), s->color))
        continue;
      if (auto* r = impl.baker->resized(*art, int(px.w), int(px.h))) {
        impl.each_clip(bounds, false, [&](const SDL_Rect* clip) {
          if (!r->texture) {
            draw_wrapped_direct(impl, *r, int(x0), int(y0), scrolled ? s->texture_offset : Vec2{}, s->color, art->opaque,
                                clip);
            return;
          }
          // Presented as art of the drawn size, so that `draw_wrapped` places its cut in output
          // pixels and each piece is copied 1:1.
          ArtCache::Art exact{r->texture, r->width, r->height, nullptr, art->opaque};
          impl.tint(exact.texture, s->color);
          if (exact.opaque)
            SDL_SetTextureBlendMode(exact.texture, s->color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          if (scrolled) draw_wrapped(impl, exact, px, s->texture_offset);
          else impl.copy(exact.texture, nullptr, px);
        });
        continue;
      }
    }
    // SDL's own scaling and turning, for hardware renderers and what baking cannot take.
    if (!art->texture && !(art = impl.art_for(s->art, w, h))) continue;
    // From here on `art` has a texture: art fetched for its CPU pixels alone was fetched again
    // just above.
    impl.each_clip(bounds, whole, [&](const SDL_Rect* clip) {
      // `whole` is false only when a Baked or Resized plan has fallen through to here. Its pixels
      // now depend on the clip after all, which the plan did not announce, so that is noted.
      if (!whole) impl.note_clipped(bounds, clip);
      impl.tint(art->texture, s->color);
      // An opaque picture is copied without blending, unless it is faded.
      if (art->opaque)
        SDL_SetTextureBlendMode(art->texture, s->color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (straight && scrolled) {
        draw_wrapped(impl, *art, dst, s->texture_offset);
      } else if (straight) {
        impl.copy(art->texture, nullptr, dst);
      } else {
        // SDL measures the centre from the corner of `dst`, and flipping does not move it, so it
        // has to be the pivot after mirroring.
        SDL_FPoint centre{cx, cy};
        int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(impl.renderer, art->texture, nullptr, &dst, double(angle), &centre, SDL_RendererFlip(flip));
        // This blit goes to SDL directly and not through `impl.copy`, so the count and the flag
        // are updated by hand.
        ++impl.draw_calls;
        impl.queued = true;
      }
    });
  }
}

}  // namespace eng
