/*
 * Reports the controls and world objects that a fingertip-sized tap around their centre would
 * miss. For each target, Probes lays nine points over a finger's box, a `reaches` test asks the UI
 * or the world what a tap there would hit, and Missed puts the failures into words. Controls are
 * measured in reference units, world targets in output pixels.
 */
#include "platform/ui/touch_reach.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"

namespace eng::ui {

namespace {

// The probes of a fingertip's box of side `side` around `centre`, kept inside `screen`.
std::array<Vec2, 9> Probes(Vec2 centre, float side, Rect screen) {
  // A hair inside the box, so its edges do not hang on rounding.
  const float half = std::min({side, screen.w, screen.h}) * 0.5f * 0.999f;
  // The box is moved inside the screen rather than cut: with side 100 and a centre at x 10 on a
  // wide screen, x becomes 49.95 and the left probes fall at 0. Limiting half by the screen's size
  // keeps the clamp's lower bound from passing its upper one.
  const float x = std::clamp(centre.x, screen.x + half, screen.x + screen.w - half);
  const float y = std::clamp(centre.y, screen.y + half, screen.y + screen.h - half);
  std::array<Vec2, 9> out;
  size_t n = 0;
  for (float dy : {-half, 0.0f, half})
    for (float dx : {-half, 0.0f, half}) out[n++] = {x + dx, y + dy};
  // The target's own centre, as a player aims, rather than the box's.
  out[4] = centre;
  return out;
}

// The names follow the order in which Probes fills its array, row by row from the top, with the
// centre at index 4; change both together. An empty result means that every probe reached the
// target.
std::string Missed(const std::array<Vec2, 9>& probes, float to_points, const std::function<bool(Vec2)>& reaches) {
  static constexpr const char* kWhere[9] = {"top left",    "top",    "top right",    "left", "centre",
                                            "right",       "bottom left", "bottom", "bottom right"};
  std::string why;
  for (size_t i = 0; i < probes.size(); ++i)
    if (!reaches(probes[i])) why += std::string(why.empty() ? "" : ", ") + kWhere[i];
  if (why.empty()) return why;
  return "a tap misses it at its box's " + why + " (" + std::to_string(int(to_points)) + " points a side)";
}

// The topmost modal hides everything under it from taps.
size_t FirstReachable(const std::vector<UiItem>& items) {
  // Returns the modal's own index, so the modal and the items after it are still checked.
  for (size_t i = items.size(); i-- > 0;)
    if (!items[i].widget || items[i].widget->modal) return i;
  return 0;
}

void CheckControls(World& world, std::vector<ShortReach>& out) {
  std::vector<UiItem> items;
  collect_ui(world, items);
  const Viewport& vp = world.viewport();
  const Rect screen = reference_canvas(vp);
  const float side = finger_width(vp);
  UiSystem& ui = UiSystem::of(world);
  for (size_t i = FirstReachable(items); i < items.size(); ++i) {
    const UiItem& it = items[i];
    if (!it.widget || !it.widget->tappable() || !it.widget->touch_target() || it.rect.w <= 0 || it.rect.h <= 0) continue;
    const GameObject* target = &it.widget->object();
    auto reaches = [&](Vec2 p) {
      // Compares objects rather than widgets, so a hit on another widget of the same object counts
      // as reaching it.
      const UiItem* got = ui.hit(world, p);
      return got && got->widget && &got->widget->object() == target;
    };
    // The box has a finger's size whatever the control's rectangle, so a small control passes if
    // its tap area or the room around it takes the taps.
    std::string why = Missed(Probes(it.rect.centre(), side, screen), kMinTouchPoints, reaches);
    if (!why.empty()) out.push_back({target->name(), why});
  }
}

// Its shape's size on screen, in output pixels: the larger side.
float ShapeSide(const Collider& c, float pixels_per_unit) {
  // A circle gives its diameter: radius 0.5 at 100 pixels per unit is 100 pixels.
  const float side = c.kind == ShapeKind::Circle ? 2 * c.radius : std::max(c.size.x, c.size.y);
  return side * pixels_per_unit;
}

void CheckWorldTargets(World& world, std::vector<ShortReach>& out) {
  Camera* camera = main_camera(world);
  UiSystem& ui = UiSystem::of(world);
  if (!camera || ui.covered(world)) return;  // an open panel hides the world from taps
  const Viewport& vp = world.viewport();
  const float scale = canvas_scale(vp);
  if (scale <= 0) return;
  // Back from reference units to output pixels, the unit of the camera's screen points and of
  // world_tap_target here.
  const float finger = finger_width(vp) * scale;
  const Rect screen{0, 0, float(vp.width), float(vp.height)};
  std::vector<Collider*> shapes;
  world.find_all(shapes);
  for (Collider* c : shapes) {
    GameObject& o = c->object();
    // Larger shapes (a deployment column) are reached by any finger.
    if (!o.alive() || ShapeSide(*c, camera->pixels_per_unit(vp)) >= 2 * finger) continue;
    const Vec2 centre = camera->world_to_screen(o.transform().position().xy() + c->offset, vp);
    GameObject* target = world.world_tap_target(centre);
    const GameObject* body = c->attached_body() ? &c->attached_body()->object() : nullptr;
    // Skips a shape whose centre is off screen or whose tap goes to something other than its own
    // object or the body it is attached to; such a shape is not the target itself.
    if (!screen.contains(centre) || !target || (target != &o && target != body)) continue;
    const ObjectHandle handle = target->handle();
    auto reaches = [&](Vec2 px) {
      // The UI is asked first, since it can take a tap before the world does. Its hit test works
      // in reference units, so at scale 2 pixel 300 is asked as 150.
      if (const UiItem* got = ui.hit(world, {px.x / scale, px.y / scale})) {
        // A UI hit still counts when it is a Button whose world_target is this object, which is
        // how a small object gets a larger tap area.
        auto* area = got->widget ? dynamic_cast<const Button*>(got->widget) : nullptr;
        return area && area->world_target == handle;
      }
      return world.world_tap_target(px) == target;
    };
    std::string why = Missed(Probes(centre, finger, screen), kMinTouchPoints, reaches);
    if (!why.empty()) out.push_back({target->name(), why});
  }
}

}  // namespace

// Controls come first, then world targets. An object may appear more than once, as each widget or
// collider is checked by itself.
std::vector<ShortReach> SmallTargets(World& world) {
  std::vector<ShortReach> out;
  CheckControls(world, out);
  CheckWorldTargets(world, out);
  return out;
}

}  // namespace eng::ui
