/*
 * Builds screen pieces as objects that already carry their component. Node creates and places a
 * child under a parent. The text, picture and button builders add one component to such a child
 * and return the component, so a caller can go on setting fields and still reach the object
 * through it. Canvas starts a tree with no parent, and Window composes a shade, a panel and a
 * title.
 */
#include "scenes/ui_build.h"

namespace sl::ui {

eng::GameObject& Canvas(eng::World& w, const std::string& name, int sorting_order, bool modal) {
  eng::GameObject& o = w.create(name);
  auto& c = o.add<eng::Canvas>();
  c.sorting_order = sorting_order;
  c.modal = modal;
  return o;
}

eng::GameObject& Node(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                      eng::Vec2 position) {
  eng::GameObject& o = parent.world().create(name, &parent);
  eng::RectTransform::place(o, anchor, size, position);
  return o;
}

eng::Label& Text(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                 eng::Vec2 size, eng::Vec2 position, float font_px, eng::Color colour, bool bold) {
  auto& l = Node(parent, name, anchor, size, position).add<eng::Label>(text, font_px, colour);
  l.bold = bold;
  return l;
}

eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& art, eng::Vec2 anchor,
                    eng::Vec2 size, eng::Vec2 position) {
  auto& i = Node(parent, name, anchor, size, position).add<eng::Image>(art);
  i.preserve_aspect = true;
  return i;
}

eng::Button& TextButton(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                        eng::Vec2 size, eng::Vec2 position, std::function<void()> click) {
  auto& b = Node(parent, name, anchor, size, position).add<eng::Button>(text, std::move(click));
  // A starting size: a caller overrides it on the returned button, as the shop does with 48 and
  // 52.
  b.text_size = 44;
  return b;
}

eng::Button& IconButton(eng::GameObject& parent, const std::string& name, const std::string& icon, eng::Vec2 anchor,
                        eng::Vec2 size, eng::Vec2 position, std::function<void()> click) {
  auto& b = Node(parent, name, anchor, size, position).add<eng::Button>("", std::move(click));
  b.icon = icon;
  return b;
}

// The title is 280 narrower than the window, so `size.x` must be larger than that; a width of 1000
// leaves 720 for the title.
eng::GameObject& Window(eng::GameObject& canvas, const std::string& name, const std::string& title, eng::Vec2 size) {
  // A dimmed screen behind, so the battle reads as stopped.
  eng::GameObject& shade = canvas.world().create(name + " shade", &canvas);
  // The shade hangs on the canvas, beside the frame and not inside it, so hiding only the returned
  // frame leaves the screen dimmed.
  eng::RectTransform::stretch(shade);
  shade.add<eng::Image>("", eng::Color::rgb(0x000000, 110));
  eng::GameObject& frame = Node(canvas, name, {0.5f, 0.5f}, size);
  frame.add<eng::Panel>();
  // Clear of the close button in the frame's corner.
  Text(frame, name + " title", title, {0.5f, 0}, {size.x - 280, 110}, {0, 40}, 72, kInk);
  return frame;
}

void MarkDangerous(eng::Button& button) {
  // The gold face art tinted towards red; light letters on it.
  button.color = eng::Color::rgb(0xE0523E);
  button.text_color = kParchment;
}

}  // namespace sl::ui
