/*
 * Copies the button's name to the label while its level is unlocked, then places and sizes the
 * label to match the camera, each frame. If the label, rect, button or camera is missing,
 * everything stays as it was.
 */
#include "campaign/spot_number.h"

#include "campaign/levelmanager.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace sl {

namespace {
constexpr float kMapHalfHeight = 5.4f;
}

void SpotNumber::Update() {
  auto* label = object().get<eng::Label>();
  auto* rect = object().get<eng::RectTransform>();
  eng::GameObject* button = world().get(spot);
  eng::Camera* cam = eng::main_camera(world());
  if (!label || !rect || !button || !cam) return;
  auto* level = button->get<Levelmanager>();
  bool open = level && level->unlocked;
  const std::string& text = open ? button->name() : std::string();
  if (label->text != text) label->text = text;
  const eng::Viewport& vp = world().viewport();
  eng::Vec3 p = button->transform().position();
  eng::Vec2 px = cam->world_to_screen({p.x, p.y}, vp);
  // Pixels become canvas units: 960 at a canvas scale of 2 gives 480, measured from the corner set
  // by the zero anchors.
  float to_reference = 1.0f / eng::canvas_scale(vp);
  rect->anchor_min = rect->anchor_max = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  rect->position = {px.x * to_reference, px.y * to_reference};
  // Zooming in to a half height of 2.7 doubles the number: 54 * 5.4 / 2.7 = 108.
  label->size = size * kMapHalfHeight / cam->half_height;
}

}  // namespace sl
