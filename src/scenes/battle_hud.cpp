#include "scenes/battle_hud.h"

#include <string>

#include "battle/power_button_lock.h"
#include "battle/scropts_manager.h"
#include "battle/span.h"
#include "battle/stars_display.h"
#include "battle/stars_full_notice.h"
#include "battle/timer.h"
#include "battle/tower_alarm.h"
#include "camera/zomm_in_and_out.h"
#include "platform/ui/key_hint.h"
#include "platform/ui/line_layout.h"
#include "scenes/level_table.h"
#include "scenes/manager_call.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::Vec2;

// Returns the inner slider, since that is what shows the health. The 320 by 34 bar sits centred in
// the 340 by 56 frame, leaving 10 at each end and 11 above and below for the glass picture.
eng::ObjectHandle TowerBar(GameObject& hud, const std::string& name, bool player, eng::Color fill) {
  Vec2 anchor{0.5f, 0};
  // Under the button row, so the bars never crowd the buttons at 4:3.
  float x = player ? -200.0f : 200.0f;
  GameObject& frame = ui::Node(hud, name + " frame", anchor, {340, 56}, {x, 160});
  // Each side's own emblem, as its flag flies it.
  ui::Picture(frame, name + " icon", player ? "ui/icons/shield.svg" : "ui/icons/enemy_emblem.svg",
              {player ? 0.0f : 1.0f, 0.5f}, {64, 64}, {player ? -70.0f : 70.0f, 0});
  // The bar fills the frame's opening: no knob, and an empty bar shows its dark track.
  GameObject& bar = ui::Node(frame, name, {0.5f, 0.5f}, {320, 34});
  auto& s = bar.add<eng::Slider>();
  s.meter = true;
  s.interactable = false;
  s.raycast_target = false;
  s.fill = fill;
  s.track = eng::Color::rgb(0x3A2A1C);
  // Stretched to the frame's exact size, so its opening stays lined up with the bar.
  ui::Picture(frame, name + " glass", "ui/health_bar_frame.svg", {0.5f, 0.5f}, {340, 56}).preserve_aspect = false;
  return bar.handle();
}

}  // namespace

eng::ObjectHandle BuildStarsBox(GameObject& hud, const LevelRow& row) {
  GameObject& box = ui::Node(hud, "stars box", {0, 0}, {250, 100}, {24, 20});
  box.add<eng::Panel>().border_scale = 0.6f;
  // The glow of full stars, under the icon and the count.
  GameObject& glow = ui::Node(box, "stars full glow", {0.5f, 0.5f}, {244, 96});
  glow.add<eng::Image>("", eng::Color::rgb(0xFFB300));
  ui::Picture(box, "stars icon", "ui/icons/star.svg", {0, 0.5f}, {84, 84}, {12, 0});
  eng::Label& stars = ui::Text(box, "stars", "0", {1, 0.5f}, {130, 90}, {-20, 0}, 64, ui::kInk);
  stars.align = eng::Align::Left;
  stars.object().add<StarsDisplay>().resourceSpeed = row.resourceSpeed;
  // Beside the box, clear of the top buttons at 4:3; shown for a moment after a tap.
  GameObject& note = ui::Node(hud, "stars note plate", {0, 0}, {440, 100}, {290, 20});
  note.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 210));
  ui::Text(note, "stars note", "Stars stop at 6:\nspend them on fighters", {0.5f, 0.5f}, {420, 92}, {}, 28, ui::kGold);
  auto& notice = box.add<StarsFullNotice>();
  notice.glow = glow.handle();
  notice.note = note.handle();
  eng::World& w = hud.world();
  const eng::ObjectHandle owner = box.handle();
  GameObject& tap = ui::Node(box, "stars tap", {0.5f, 0.5f}, {250, 100});
  auto& tap_area = tap.add<eng::Button>("", [&w, owner] {
    if (auto* n = w.get<StarsFullNotice>(owner)) n->Tell();
  });
  tap_area.art.clear();  // a tap area over the box's own art
  tap_area.pressed_art.clear();
  return stars.object().handle();
}

eng::ObjectHandle BuildFighterCounter(GameObject& hud, const LevelRow& row) {
  GameObject& box = ui::Node(hud, "fighters box", {0, 0}, {250, 90}, {24, 130});
  // Dark, so the counter's white (and its red blink) reads.
  auto& panel = box.add<eng::Panel>();
  panel.border_scale = 0.6f;
  panel.color = eng::Color::rgb(0x6B4A2E);
  ui::Picture(box, "fighters icon", "ui/icons/sword.svg", {0, 0.5f}, {70, 70}, {16, 0});
  // Right-aligned against the left-aligned limit, so the two read as one text, such as 7/12,
  // whatever the digits. The count box ends at 92 + 64 = 156, just where the limit box starts: 250
  // - 8 - 86 = 156.
  eng::Label& count = ui::Text(box, "fighters", "0", {0, 0.5f}, {64, 80}, {92, 0}, 52, eng::Color::rgb(0xFFFFFF));
  count.align = eng::Align::Right;
  count.wrap = false;
  eng::Label& limit = ui::Text(box, "fighter limit", "/" + std::to_string(row.maxFighter), {1, 0.5f}, {86, 80},
                               {-8, 0}, 40, eng::Color::rgb(0xFFF4D6));
  limit.align = eng::Align::Left;
  limit.wrap = false;
  return count.object().handle();
}

TowerBars BuildTowerBars(GameObject& hud) {
  TowerBars bars{TowerBar(hud, "player tower health", true, eng::Color::rgb(0x3C6FB4)),
                 TowerBar(hud, "enemy tower health", false, eng::Color::rgb(0xC0392B))};
  if (GameObject* player = hud.world().get(bars.player)) player->add<TowerAlarm>();
  return bars;
}

// Starts 8 below the tower bars, which end at 160 + 56 = 216. The label hangs on the HUD and not
// on the plate, so its own offset of 226 has to follow if the plate at 224 moves.
void BuildBattleClock(GameObject& hud) {
  // On a dark plate: the sky behind it is light.
  GameObject& plate = ui::Node(hud, "battle time plate", {0.5f, 0}, {230, 60}, {0, 224});
  plate.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 150));
  eng::Label& clock = ui::Text(hud, "battle time", "00 : 00", {0.5f, 0}, {220, 56}, {0, 226}, 44, ui::kParchment);
  clock.object().add<Span>();
}

void BuildControlButtons(GameObject& hud, eng::ObjectHandle manager, eng::ObjectHandle camera) {
  eng::World& w = hud.world();
  eng::LineLayout row = eng::LineLayout::Row({-24, 20}, -130);
  const Vec2 size{120, 120};
  ui::IconButton(hud, "pause", "ui/icons/pause.svg", {1, 0}, size, row.next(),
                 ManagerCall(w, manager, &ScroptsManager::Pause));
  ui::IconButton(hud, "double speed", "ui/icons/double_speed.svg", {1, 0}, size, row.next(),
                 ManagerCall(w, manager, &ScroptsManager::SpeedUpTime))
      .object()
      .add<PowerButtonLock>();
  ui::IconButton(hud, "double income", "ui/icons/double_income.svg", {1, 0}, size, row.next(),
                 ManagerCall(w, manager, &ScroptsManager::SpeedUpResourceSysteme))
      .object()
      .add<PowerButtonLock>();
  ui::IconButton(hud, "zoom", "ui/icons/zoom_out.svg", {1, 0}, size, row.next(), [&w, camera] {
    if (auto* z = w.get<ZommInAndOut>(camera)) z->AdjustZoom();
  });
}

eng::ObjectHandle BuildDeploymentGauge(GameObject& hud) {
  // Narrow enough to sit between the unit buttons and the orders at 4:3; the icon and
  // the label sit inside its box.
  GameObject& box = ui::Node(hud, "gauge box", {0.5f, 1}, {390, 110}, {0, -24});
  ui::Picture(box, "gauge icon", "ui/icons/energy.svg", {0, 1}, {56, 56}, {0, -8});
  ui::Text(box, "gauge label", "Deploy rate", {1, 0}, {330, 40}, {0, 6}, 28, ui::kParchment)
      .object()
      .add<eng::KeyHint>("Deploy rate", eng::Key::Space);
  GameObject& gauge = ui::Node(box, "gauge", {1, 1}, {324, 26}, {0, -22});
  auto& slider = gauge.add<eng::Slider>();
  slider.interactable = false;
  slider.raycast_target = false;
  slider.value = 0;
  slider.meter = true;
  auto& timer = gauge.add<Timer>();
  timer.minValue = 0;
  timer.maxValue = 20;
  return gauge.handle();
}

}  // namespace sl
