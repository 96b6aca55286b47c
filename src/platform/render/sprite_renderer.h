#pragma once
#include <vector>

namespace eng {

class World;
class Camera;
class Sprite;
struct RendererImpl;

// Visible sprites of active objects, back to front: by layer, then order, then
// depth (larger z is further back), then creation.
void collect_sprites(World& world, std::vector<Sprite*>& out);

// Draws the world through the camera.
void draw_sprites(World& world, RendererImpl& impl, const Camera& camera);

}  // namespace eng
