/*
 * Builds the controls page from three text columns and leaves it hidden. Each column joins one
 * field of every control line, so row n of all three describes the same control. The close button
 * hides the root rather than destroying it.
 */
#include "scenes/controls_page.h"

#include <string>

#include "battle/closes_with_panel.h"
#include "scenes/battle_keys.h"
#include "scenes/menu_panels.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

constexpr eng::Vec2 kControlsWindow{1280, 720};
constexpr float kLineFont = 30;

// One column of the table: a line per control, so the columns stay in step.
struct ControlsColumn {
  const char* name;
  const char* heading;
  const char* ControlLine::*field;
  float x, width;
};
// The last column ends at 540 + 690 = 1230, inside the window's width of 1280.
constexpr ControlsColumn kControlsColumns[] = {
    {"controls keys", "Keys", &ControlLine::keys, 60, 230},
    {"controls pad", "Controller", &ControlLine::pad, 300, 230},
    {"controls what", "", &ControlLine::what, 540, 690},
};

}  // namespace

eng::ObjectHandle BuildControlsPage(eng::GameObject& canvas) {
  eng::GameObject& window = ui::MenuPanel(canvas, "controls", "Controls", kControlsWindow);
  for (const ControlsColumn& c : kControlsColumns) {
    // The line break is added even for an empty heading; without it the third column would sit one
    // row too high.
    std::string text = std::string(c.heading) + "\n";
    for (const ControlLine& line : ControlLines()) text += std::string(line.*c.field) + "\n";
    eng::Label& l = ui::Text(window, c.name, text, {0, 0}, {c.width, 520}, {c.x, 160}, kLineFont, ui::kInk, false);
    l.align = eng::Align::Left;
    l.valign = eng::VAlign::Top;
  }
  eng::GameObject* root = window.parent();
  const eng::ObjectHandle root_handle = root->handle();
  eng::World& w = canvas.world();
  ui::IconButton(window, "close controls", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24}, [&w, root_handle] {
    if (eng::GameObject* r = w.get(root_handle)) r->SetActive(false);
  });
  root->SetActive(false);
  // Sits on an object of its own, so hiding the page does not switch it off.
  auto& closer = w.create("controls page closer").add<ClosesWithPanel>();
  closer.panel = canvas.handle();
  closer.page = root_handle;
  return root_handle;
}

}  // namespace sl
