#pragma once
#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/render/render_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace sl::ui {

// Small builders for screens laid out in the 1920x1080 reference (y down).
inline constexpr eng::Color kInk = eng::Color::rgb(0x2A1E14);
inline constexpr eng::Color kParchment = eng::Color::rgb(0xFFF4D6);
inline constexpr eng::Color kGold = eng::Color::rgb(0xF2B632);
// A button that cannot be undone (erasing progress): red, so it never reads like its
// safe neighbour.
void MarkDangerous(eng::Button& button);

eng::GameObject& Canvas(eng::World& w, const std::string& name, int sorting_order, bool modal = false);
eng::GameObject& Node(eng::GameObject& parent, const std::string& name, eng::Vec2 anchor, eng::Vec2 size,
                      eng::Vec2 position = {});
eng::Label& Text(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                 eng::Vec2 size, eng::Vec2 position, float font_px, eng::Color colour = kInk, bool bold = true);
eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& art, eng::Vec2 anchor,
                    eng::Vec2 size, eng::Vec2 position = {});
// The button keeps `click`, so whatever it captures by reference must live as long as the button.
eng::Button& TextButton(eng::GameObject& parent, const std::string& name, const std::string& text, eng::Vec2 anchor,
                        eng::Vec2 size, eng::Vec2 position, std::function<void()> click);
eng::Button& IconButton(eng::GameObject& parent, const std::string& name, const std::string& icon, eng::Vec2 anchor,
                        eng::Vec2 size, eng::Vec2 position, std::function<void()> click);
// A framed window in the middle of the screen with a title.
eng::GameObject& Window(eng::GameObject& canvas, const std::string& name, const std::string& title, eng::Vec2 size);

}  // namespace sl::ui
