#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/render/damage_tracker.h"
#include "platform/render/render_types.h"

namespace eng {

class World;
class Camera;
class Sprite;
struct RendererImpl;

// Where a sprite's pixels come from; the last two go through SDL's own scaling,
// whose pixels depend on how a clip cuts them.
enum class SpritePath { Baked, Resized, Stretched, Turned };

// Where and how one sprite is drawn this frame, in output pixels.
struct SpritePlan {
  Sprite* sprite = nullptr;
  float w = 0, h = 0;    // drawn size
  Vec2 at;               // the pivot on screen
  float cx = 0, cy = 0;  // the pivot inside the drawn rectangle, after mirroring
  float angle = 0;       // clockwise degrees on screen
  bool flip_x = false, flip_y = false, scrolled = false, straight = false;
  SpritePath path = SpritePath::Baked;
  Rect dst, px;  // the drawn rectangle, and the same with whole-pixel edges
  PixelRect bounds;
};

// Visible sprites of active objects, back to front: by layer, then order, then
// depth (larger z is further back), then creation.
void collect_sprites(World& world, std::vector<Sprite*>& out);

// Draws the world through the camera.
void draw_sprites(World& world, RendererImpl& impl, const Camera& camera);

}  // namespace eng
