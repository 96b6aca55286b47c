/*
 * Answers questions about the screen by object name, collecting the active UI afresh on each call
 * so that no answer is stale. Where several elements share a name, the lists are read from the
 * end, which is the top of the screen. TapPoint and Shown turn to world objects when the UI has no
 * match; TextOf does not.
 */
#include "platform/ui/ui_query.h"

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace eng::ui {

std::optional<Vec2> TapPoint(World& world, std::string_view name) {
  std::vector<UiItem> items;
  collect_ui(world, items);
  float s = canvas_scale(world.viewport());
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->widget && it->widget->tappable() && it->widget->object().name() == name) return it->rect.scaled(s).centre();
  GameObject* o = world.find_by_name(name);
  Camera* camera = main_camera(world);
  if (o && camera && o->get_in_children<Collider>()) return camera->world_to_screen(o->transform().position().xy(), world.viewport());
  return std::nullopt;
}

std::optional<std::string> TextOf(World& world, std::string_view name) {
  std::vector<UiItem> items;
  collect_ui(world, items);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // An item without a widget stands for a modal canvas and has no name to compare.
    if (!it->widget || it->widget->object().name() != name) continue;
    if (auto* l = dynamic_cast<Label*>(it->widget)) return l->text;
    if (auto* b = dynamic_cast<Button*>(it->widget)) {
      // A button's own text wins over a label beneath it; with neither, the answer is an empty
      // string, which still tells the caller that the button was found.
      if (!b->text.empty()) return b->text;
      if (auto* l = b->object().get_in_children<Label>()) return l->text;
      return std::string();
    }
  }
  return std::nullopt;
}

bool Shown(World& world, std::string_view name) {
  std::vector<UiItem> items;
  collect_ui(world, items);
  for (const UiItem& it : items)
    if (it.widget && it.widget->object().name() == name) return true;
  const GameObject* o = world.find_by_name(name);
  // An object with a RectTransform counts only through the collected items above, so being active
  // is not enough for it.
  return o && o->active_in_hierarchy() && !o->get<RectTransform>();
}

}  // namespace eng::ui
