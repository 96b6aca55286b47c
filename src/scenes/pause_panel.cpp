#include "scenes/pause_panel.h"

#include "battle/reload.h"
#include "platform/ui/line_layout.h"
#include "scenes/controls_page.h"
#include "scenes/manager_call.h"
#include "scenes/sound_controls.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {
constexpr eng::Vec2 kPauseWindow{1280, 720};
constexpr float kButtonsX = -290;
constexpr float kSwitchesX = 260;
}  // namespace

PausePanel BuildPausePanel(eng::World& w, eng::ObjectHandle manager) {
  eng::GameObject& canvas = ui::Canvas(w, "pause panel", 20, true);
  // Narrower than the narrowest screen (4:3 is 1440 wide): the frame always shows.
  eng::GameObject& window = ui::Window(canvas, "pause window", "Paused", kPauseWindow);
  eng::LineLayout column = eng::LineLayout::Column({kButtonsX, 190}, 150);
  const eng::Vec2 size{420, 120};
  ui::TextButton(window, "resume", "Resume", {0.5f, 0}, size, column.next(),
                 ManagerCall(w, manager, &ScroptsManager::resume));
  eng::Button& retry = ui::TextButton(window, "retry", "Retry", {0.5f, 0}, size, column.next(), {});
  retry.object().add<Reload>();
  eng::ObjectHandle retry_handle = retry.object().handle();
  retry.on_click = [&w, retry_handle] {
    if (auto* r = w.get<Reload>(retry_handle)) r->Retry();
  };
  ui::TextButton(window, "quit", "Quit", {0.5f, 0}, size, column.next(),
                 ManagerCall(w, manager, &ScroptsManager::QuitParty));
  // The buttons on the left, the music and sounds switches stacked on the right.
  SoundSwitch(window, true, {0.5f, 0}, {kSwitchesX, 240});
  SoundSwitch(window, false, {0.5f, 0}, {kSwitchesX, 400});
  // Every key and controller button, on a page of its own over the panel.
  const eng::ObjectHandle controls = BuildControlsPage(canvas);
  ui::TextButton(window, "controls", "Controls", {0.5f, 0}, size, {kSwitchesX, 540}, [&w, controls] {
    if (eng::GameObject* page = w.get(controls)) page->SetActive(true);
  });
  canvas.SetActive(false);
  return {canvas.handle(), window.handle()};
}

}  // namespace sl
