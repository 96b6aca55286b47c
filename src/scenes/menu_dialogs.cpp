/*
 * Builds the menu's options, erase and credits panels, the "Not available yet" notice and the
 * story chart. The three panels follow one path: MenuPanel makes the window, its buttons call
 * OpenAndClose through MenuActions, and HiddenRoot hides the whole and returns the handle to show
 * it by. The notice instead carries its own button, SwipeMenu and timed clip on a single object,
 * and the chart gets a canvas of its own.
 */
#include "scenes/menu_dialogs.h"

#include <string>

#include "base/tags.h"
#include "campaign/inactivate_auto.h"
#include "campaign/storu_and_else.h"
#include "campaign/swipe_menu.h"
#include "platform/animation/animator.h"
#include "platform/ui/line_layout.h"
#include "scenes/menu_panels.h"
#include "scenes/sound_controls.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;

// The panel's root, hidden until its button opens it.
ObjectHandle HiddenRoot(GameObject& window) {
  // Callers fill the window but get its parent's handle. Activating the window alone would show
  // nothing while the root above it stays hidden.
  GameObject* root = window.parent();
  root->SetActive(false);
  return root->handle();
}

}  // namespace

ObjectHandle BuildOptionsPanel(GameObject& canvas, const MenuActions& actions) {
  GameObject& options = ui::MenuPanel(canvas, "options", "Options", {820, 820});
  ui::Note(options, "options note", "Erase the levels, medals, coins and upgrades of the chosen campaign.", {680, 130},
           {0, 410}, 38);
  SoundControls(options, {0.5f, 0}, {0, 150});
  // Nothing is erased from here: this only asks for the confirmation, and EraseConquests is called
  // by the button in BuildErasePanel.
  ui::TextButton(options, "erase progress", "Erase progress", {0.5f, 0}, {480, 116}, {0, 560},
                 actions.menu([](OpenAndClose& m) { m.OpenAreUsure(); }));
  ui::IconButton(options, "close options", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 actions.menu([](OpenAndClose& m) { m.CloseOptions(); }));
  return HiddenRoot(options);
}

ObjectHandle BuildErasePanel(GameObject& canvas, const MenuActions& actions) {
  GameObject& sure = ui::MenuPanel(canvas, "erase", "Erase progress?", {1000, 560});
  ui::Note(sure, "erase note", "Everything won in this campaign will be lost. The other campaign stays.", {700, 150},
           {0, 150}, 40);
  // Places go out in call order, Erase first and Keep second. Buttons 300 wide on a step of 360
  // leave 60 between them.
  eng::LineLayout row = eng::LineLayout::CentredRow(2, 360, -40);
  ui::MarkDangerous(ui::TextButton(sure, "erase", "Erase", {0.5f, 1}, {300, 116}, row.next(),
                                   actions.menu([](OpenAndClose& m) { m.EraseConquests(); })));
  ui::TextButton(sure, "keep", "Keep", {0.5f, 1}, {300, 116}, row.next(),
                 actions.menu([](OpenAndClose& m) { m.CloseAreYousure(); }));
  return HiddenRoot(sure);
}

ObjectHandle BuildCreditsPanel(GameObject& canvas, const MenuActions& actions) {
  GameObject& credits = ui::MenuPanel(canvas, "credits", "Credits", {900, 600});
  ui::Note(credits, "credits text",
           "Siegeline\n\nDesign, code, art and sound made for this game.\nFont: DejaVu Sans.", {760, 300},
           {0, 150}, 40);
  ui::IconButton(credits, "close credits", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 actions.menu([](OpenAndClose& m) { m.CloseCredits(); }));
  return HiddenRoot(credits);
}

ObjectHandle BuildSoonNotice(GameObject& canvas) {
  eng::World& w = canvas.world();
  GameObject& soon = ui::Node(canvas, "soon", {0.5f, 1}, {820, 120}, {0, -40});
  ObjectHandle soon_handle = soon.handle();
  // SwipeMenu joins this object only further down, which works because the lookup waits for the
  // tap.
  auto& face = soon.add<eng::Button>("Not available yet", [&w, soon_handle] {
    if (auto* s = w.get<SwipeMenu>(soon_handle)) s->CloseCanvas();
  });
  face.art = "ui/panel.svg";
  face.pressed_art = "ui/panel.svg";
  face.border = 48;
  face.text_size = 46;
  // The notice is its own canvas: closing it acts on the very object that holds the button and the
  // clip.
  soon.add<SwipeMenu>().Canvas = soon_handle;
  soon.add<InactivateAuto>();
  auto& fade = soon.add<eng::Animator>();
  fade.real_time = true;
  eng::Clip shown{"shown", 2.5f};
  shown.loop = true;
  // The event must lie within the clip's 2.5 seconds to be reached. It goes out under a plain
  // string, so the compiler will not notice if the name and its receiver part ways.
  shown.event(2.4f, "SetSoonInActive");
  fade.add_state("shown", std::move(shown));
  soon.SetActive(false);
  return soon_handle;
}

ObjectHandle BuildStoryChart(const MenuActions& actions) {
  eng::World& w = actions.world();
  const ObjectHandle ch = actions.controller();
  GameObject& chart = ui::Canvas(w, "story chart", 10, true);
  chart.set_tag(std::string(tags::kStoryChart));
  // The menu behind waits for the story: dimmed, so its panels do not read as part of it.
  GameObject& shade = w.create("story shade", &chart);
  eng::RectTransform::stretch(shade);
  // Made before the story window, so it lies under it; an alpha of 110 out of 255 lets the menu
  // show through.
  shade.add<eng::Image>("", eng::Color::rgb(0x000000, 110));
  // Tall enough to cover the menu's column behind it, "Quit" included.
  GameObject& tale = ui::MenuPanel(chart, "story", "The siege begins", {1080, 840});
  ui::Note(tale, "story text",
           "The red keep has sent its army against your tower. Raise swordsmen, bowmen and shield-men, "
           "hold the line, and bring their tower down, battle after battle, across the land.",
           {860, 320}, {0, 200}, 40);
  // The sound and the chart's end belong to two components of the controller, and actions.menu
  // hands over only OpenAndClose. Separate lookups let the chart close even when there is no
  // OpenAndClose to click.
  ui::TextButton(tale, "story continue", "To arms!", {0.5f, 1}, {420, 120}, {0, -80}, [&w, ch] {
    if (auto* m = w.get<OpenAndClose>(ch)) m->PlayButtonSound();
    if (auto* s = w.get<StoruAndElse>(ch)) s->DeactivateStoryChart();
  });
  // Returned still active, unlike the panels above: the chart stands until it is deactivated.
  return chart.handle();
}

}  // namespace sl
