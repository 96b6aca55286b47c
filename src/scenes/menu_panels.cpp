#include "scenes/menu_panels.h"

#include "scenes/ui_build.h"

namespace sl::ui {

eng::GameObject& MenuPanel(eng::GameObject& canvas, const std::string& name, const std::string& title, eng::Vec2 size) {
  eng::GameObject& root = canvas.world().create(name + " panel", &canvas);
  eng::RectTransform::stretch(root);
  eng::GameObject& window = Window(root, name, title, size);
  // The shade takes the taps that miss the window, so nothing behind reacts; as a
  // modal it also keeps the keys' focus inside the window.
  for (eng::GameObject* child : root.children())
    if (auto* shade = child->get<eng::Image>()) shade->raycast_target = shade->modal = true;
  return window;
}

eng::GameObject& Note(eng::GameObject& window, const std::string& name, const std::string& text, eng::Vec2 size,
                      eng::Vec2 position, float font_px) {
  eng::Label& l = Text(window, name, text, {0.5f, 0}, size, position, font_px, kInk, false);
  return l.object();
}

}  // namespace sl::ui
