#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/sprite.h"

namespace eng {

namespace {

struct Keyed {
  int layer, order;
  float z;
  uint64_t serial;
  Sprite* sprite;
};

std::vector<Sprite*>& scratch() {
  thread_local std::vector<Sprite*> v;
  return v;
}

// Where physics would put the object between its last two steps.
Vec3 drawn_position(const Sprite& s, float alpha) {
  Vec3 p = s.transform().position();
  RigidBody* body = s.object().get_in_parent<RigidBody>();
  if (body && body->has_body()) p = p + (body->interpolated_position(alpha) - body->transform().position());
  return p;
}

// One axis of a wrapped blit: up to two source spans and where they land.
int wrap_spans(float offset, int tex, float x, float w, int src[2][2], float dst[2][2]) {
  float f = offset - std::floor(offset);
  int cut = int(std::lround(f * float(tex)));
  if (cut <= 0 || cut >= tex) {
    src[0][0] = 0, src[0][1] = tex, dst[0][0] = x, dst[0][1] = w;
    return 1;
  }
  float first = w * float(tex - cut) / float(tex);
  src[0][0] = cut, src[0][1] = tex - cut, dst[0][0] = x, dst[0][1] = first;
  src[1][0] = 0, src[1][1] = cut, dst[1][0] = x + first, dst[1][1] = w - first;
  return 2;
}

}  // namespace

void collect_sprites(World& world, std::vector<Sprite*>& out) {
  std::vector<Sprite*>& all = scratch();
  world.find_all<Sprite>(all);
  thread_local std::vector<Keyed> keyed;
  keyed.clear();
  for (Sprite* s : all)
    if (s->visible && !s->art.empty() && s->color.a > 0)
      keyed.push_back({s->layer, s->order, s->transform().position().z, s->serial(), s});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });
  out.clear();
  for (const Keyed& k : keyed) out.push_back(k.sprite);
}

void draw_sprites(World& world, RendererImpl& impl, const Camera& camera) {
  thread_local std::vector<Sprite*> order;
  collect_sprites(world, order);
  Viewport vp{impl.width, impl.height};
  float ppu = camera.pixels_per_unit(vp);
  float alpha = world.time().physics_alpha;
  for (Sprite* s : order) {
    Vec2 natural = impl.art->natural_size(s->art);
    if (natural.x <= 0 || natural.y <= 0) continue;
    Vec2 size = s->size;
    if (size.x <= 0 && size.y <= 0) size = natural * 0.01f;
    else if (size.x <= 0) size.x = size.y * natural.x / natural.y;
    else if (size.y <= 0) size.y = size.x * natural.y / natural.x;
    Vec3 scale = s->transform().lossy_scale();
    float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
    if (w < 0.5f || h < 0.5f) continue;
    Vec2 at = camera.world_to_screen(drawn_position(*s, alpha).xy(), vp);
    float reach = w + h;  // covers any pivot and rotation
    if (at.x + reach < 0 || at.x - reach > float(vp.width) || at.y + reach < 0 || at.y - reach > float(vp.height))
      continue;
    const ArtCache::Art* art = impl.art->get(s->art, w, h);
    if (!art) continue;
    bool flip_x = scale.x < 0, flip_y = scale.y < 0;
    float cx = (flip_x ? 1 - s->pivot.x : s->pivot.x) * w;
    float cy = (flip_y ? 1 - s->pivot.y : s->pivot.y) * h;
    SDL_FRect dst{at.x - cx, at.y - cy, w, h};
    // Counter-clockwise in the world is clockwise on a y-down screen.
    float angle = -s->transform().rotation().euler_z();
    impl.tint(art->texture, s->color);
    ++impl.sprites_drawn;
    bool straight = std::fabs(angle) < 0.01f && !flip_x && !flip_y;
    if (straight && (s->texture_offset.x != 0 || s->texture_offset.y != 0)) {
      int sx[2][2], sy[2][2];
      float dx[2][2], dy[2][2];
      int nx = wrap_spans(s->texture_offset.x, art->width, dst.x, dst.w, sx, dx);
      int ny = wrap_spans(s->texture_offset.y, art->height, dst.y, dst.h, sy, dy);
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          SDL_Rect src{sx[i][0], sy[j][0], sx[i][1], sy[j][1]};
          impl.copy(art->texture, &src, {dx[i][0], dy[j][0], dx[i][1], dy[j][1]});
        }
    } else if (straight) {
      impl.copy(art->texture, nullptr, dst);
    } else {
      SDL_FPoint centre{cx, cy};
      int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(impl.renderer, art->texture, nullptr, &dst, double(angle), &centre, SDL_RendererFlip(flip));
      ++impl.draw_calls;
    }
  }
}

}  // namespace eng
