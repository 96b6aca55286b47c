#pragma once
#include <string>

#include "scenes/ui_build.h"

namespace sl::ui {

// A balance on a menu screen: a dark plate with an icon and a number that `Shows`
// (a balance label behaviour) keeps up to date.
template <class Shows>
eng::GameObject& BalanceBox(eng::GameObject& parent, const std::string& name, const std::string& icon, eng::Vec2 anchor,
                            eng::Vec2 position, eng::Vec2 size = {236, 96}) {
  eng::GameObject& box = Node(parent, name + " balance", anchor, size, position);
  auto& plate = box.add<eng::Panel>();
  plate.border_scale = 0.6f;
  plate.color = eng::Color::rgb(0x6B4A2E);
  Picture(box, name + " icon", icon, {0, 0.5f}, {70, 70}, {12, 0});
  eng::Label& l = Text(box, name, "0", {1, 0.5f}, {size.x - 100, size.y - 16}, {-14, 0}, 46, kParchment);
  l.align = eng::Align::Right;
  l.wrap = false;
  l.shrink_to_fit = true;  // up to 2 147 483 647
  l.object().add<Shows>();
  return box;
}

}  // namespace sl::ui
