#include "scenes/battle_hud.h"

#include <string>

#include "base/prefs_keys.h"
#include "base/tags.h"
#include "battle/attackordefend.h"
#include "battle/defenderbutton.h"
#include "battle/fight_optimisation.h"
#include "battle/health_bar.h"
#include "battle/level_records.h"
#include "battle/reload.h"
#include "battle/scropts_manager.h"
#include "battle/span.h"
#include "battle/stars_display.h"
#include "battle/timer.h"
#include "camera/zomm_in_and_out.h"
#include "economy/add_manager.h"
#include "scenes/level_table.h"
#include "scenes/offer_panels_ui.h"
#include "scenes/order_marker.h"
#include "scenes/sound_controls.h"
#include "scenes/ui_build.h"
#include "units/give_order.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::Vec2;

template <class T>
T* On(eng::World& w, eng::ObjectHandle h) {
  GameObject* o = w.get(h);
  return o ? o->get<T>() : nullptr;
}

// A unit button: the kind's icon, its cost in stars, and the highlight line under it.
eng::ObjectHandle UnitButton(GameObject& hud, const std::string& name, const std::string& icon, int cost, float x,
                             eng::ObjectHandle& line_out) {
  // Low and compact: the deployment column on the field stays free above them.
  GameObject& slot = ui::Node(hud, name + " slot", {0, 1}, {150, 160}, {x, -16});
  eng::Button& b = ui::IconButton(slot, name, icon, {0.5f, 0}, {136, 136}, {0, 0}, {});
  ui::Picture(b.object(), name + " cost star", "ui/icons/star.svg", {1, 1}, {54, 54}, {4, 4});
  ui::Text(b.object(), name + " cost", std::to_string(cost), {1, 1}, {44, 54}, {-40, 4}, 40, ui::kInk);
  GameObject& line = ui::Node(slot, name + " line", {0.5f, 1}, {128, 14}, {0, 0});
  line.set_tag(std::string(tags::kElectricLines));
  line.add<eng::Image>("", eng::Color::rgb(0x5FE1FF));
  line.SetActive(false);
  line_out = line.handle();
  return b.object().handle();
}

eng::ObjectHandle TowerBar(GameObject& hud, const std::string& name, bool player, eng::Color fill) {
  Vec2 anchor{0.5f, 0};
  // Under the button row, so the bars never crowd the buttons at 4:3.
  float x = player ? -200.0f : 200.0f;
  GameObject& frame = ui::Node(hud, name + " frame", anchor, {340, 56}, {x, 160});
  ui::Picture(frame, name + " icon", player ? "ui/icons/shield.svg" : "ui/icons/attack.svg", {player ? 0.0f : 1.0f, 0.5f},
              {64, 64}, {player ? -70.0f : 70.0f, 0});
  GameObject& bar = ui::Node(frame, name, {0.5f, 0.5f}, {316, 30});
  auto& s = bar.add<eng::Slider>();
  s.interactable = false;
  s.raycast_target = false;
  s.fill = fill;
  s.track = eng::Color::rgb(0x3A2A1C);
  ui::Picture(frame, name + " glass", "ui/health_bar_frame.svg", {0.5f, 0.5f}, {340, 56}).preserve_aspect = false;
  return bar.handle();
}

// The advert controller of an end panel.
void AdvertPanel(GameObject& panel, bool won) {
  auto& adverts = panel.add<AddManager>();
  adverts.uWon = won;
  adverts.storeadd = false;
  adverts.inMap = false;
}

// The medal the win earns at the chosen difficulty.
std::string MedalArt(eng::World& w) {
  const auto* prefs = w.service<PrefsStore>();
  std::string medal = MedalFor(prefs ? prefs->GetFloat(keys::kDifficulty) : 0.0f, kSceneMedal);
  if (medal == kGold) return "ui/medal_gold.svg";
  if (medal == kSilver) return "ui/medal_silver.svg";
  return "ui/medal_bronze.svg";
}

}  // namespace

BattleScreen BuildBattleScreen(eng::World& w, const LevelRow& row, const BattleObjects& objects) {
  BattleScreen screen;
  eng::ObjectHandle manager = objects.manager;
  GameObject& hud = ui::Canvas(w, "HUD", 0);

  // Stars and the fighter counter, top left.
  GameObject& stars_box = ui::Node(hud, "stars box", {0, 0}, {250, 100}, {24, 20});
  stars_box.add<eng::Panel>().border_scale = 0.6f;
  ui::Picture(stars_box, "stars icon", "ui/icons/star.svg", {0, 0.5f}, {84, 84}, {12, 0});
  eng::Label& stars = ui::Text(stars_box, "stars", "0", {1, 0.5f}, {130, 90}, {-20, 0}, 64, ui::kInk);
  stars.align = eng::Align::Left;
  stars.object().add<StarsDisplay>().resourceSpeed = row.resourceSpeed;
  screen.starsLabel = stars.object().handle();

  GameObject& count_box = ui::Node(hud, "fighters box", {0, 0}, {250, 90}, {24, 130});
  // Dark, so the counter's white (and its red blink) reads.
  auto& count_panel = count_box.add<eng::Panel>();
  count_panel.border_scale = 0.6f;
  count_panel.color = eng::Color::rgb(0x6B4A2E);
  ui::Picture(count_box, "fighters icon", "ui/icons/sword.svg", {0, 0.5f}, {70, 70}, {16, 0});
  eng::Label& count = ui::Text(count_box, "fighters", "0", {0, 0.5f}, {64, 80}, {92, 0}, 52, eng::Color::rgb(0xFFFFFF));
  count.align = eng::Align::Right;
  count.wrap = false;
  eng::Label& limit = ui::Text(count_box, "fighter limit", "/" + std::to_string(row.maxFighter), {1, 0.5f}, {86, 80},
                               {-8, 0}, 40, eng::Color::rgb(0xFFF4D6));
  limit.align = eng::Align::Left;
  limit.wrap = false;
  screen.fighterLabel = count.object().handle();
  hud.add<FightOptimisation>().txt = screen.fighterLabel;

  // Tower health bars, top centre.
  screen.playerBar = TowerBar(hud, "player tower health", true, eng::Color::rgb(0x3C6FB4));
  screen.enemyBar = TowerBar(hud, "enemy tower health", false, eng::Color::rgb(0xC0392B));

  // The battle time, under the bars.
  // On a dark plate: the sky behind it is light.
  GameObject& plate = ui::Node(hud, "battle time plate", {0.5f, 0}, {230, 60}, {0, 224});
  plate.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 150));
  eng::Label& clock = ui::Text(hud, "battle time", "00 : 00", {0.5f, 0}, {220, 56}, {0, 226}, 44, ui::kParchment);
  clock.object().add<Span>();

  // Pause, boosts and zoom, top right.
  auto manager_call = [&w, manager](void (ScroptsManager::*op)()) {
    return [&w, manager, op] {
      if (auto* m = On<ScroptsManager>(w, manager)) (m->*op)();
    };
  };
  ui::IconButton(hud, "pause", "ui/icons/pause.svg", {1, 0}, {120, 120}, {-24, 20}, manager_call(&ScroptsManager::Pause));
  ui::IconButton(hud, "double speed", "ui/icons/double_speed.svg", {1, 0}, {120, 120}, {-154, 20},
                 manager_call(&ScroptsManager::SpeedUpTime));
  ui::IconButton(hud, "double income", "ui/icons/double_income.svg", {1, 0}, {120, 120}, {-284, 20},
                 manager_call(&ScroptsManager::SpeedUpResourceSysteme));
  eng::ObjectHandle camera = objects.camera;
  ui::IconButton(hud, "zoom", "ui/icons/zoom_out.svg", {1, 0}, {120, 120}, {-414, 20}, [&w, camera] {
    if (auto* z = On<ZommInAndOut>(w, camera)) z->AdjustZoom();
  });

  // Unit buttons, bottom left, each with its highlight line.
  eng::ObjectHandle buttons[3];
  buttons[0] = UnitButton(hud, "swordsman", "ui/icons/sword.svg", 2, 24, screen.swordLine);
  buttons[1] = UnitButton(hud, "bowman", "ui/icons/bow.svg", 4, 184, screen.bowLine);
  buttons[2] = UnitButton(hud, "shieldman", "ui/icons/shield.svg", 6, 344, screen.shieldLine);
  eng::ObjectHandle lines[3] = {screen.swordLine, screen.bowLine, screen.shieldLine};
  eng::ObjectHandle tokens[3] = {objects.swordToken, objects.bowToken, objects.shieldToken};
  for (int i = 0; i < 3; ++i) {
    GameObject* b = w.get(buttons[i]);
    auto& db = b->add<Defenderbutton>();
    db.defenderToken = tokens[i];
    db.electricLine = lines[i];
    for (int j = 0; j < 3; ++j)
      if (j != i) db.otherElectricLine.push_back(lines[j]);
    eng::ObjectHandle self = buttons[i];
    b->get<eng::Button>()->on_click = [&w, self] {
      if (auto* d = On<Defenderbutton>(w, self)) d->OnTap();
    };
  }

  // The deployment gauge, bottom centre.
  GameObject& gauge_box = ui::Node(hud, "gauge box", {0.5f, 1}, {520, 70}, {0, -30});
  ui::Picture(gauge_box, "gauge icon", "ui/icons/energy.svg", {0, 0.5f}, {64, 64}, {-70, 0});
  GameObject& gauge = ui::Node(gauge_box, "gauge", {0.5f, 0.5f}, {520, 30});
  auto& slider = gauge.add<eng::Slider>();
  slider.interactable = false;
  slider.raycast_target = false;
  slider.value = 0;
  auto& timer = gauge.add<Timer>();
  timer.minValue = 0;
  timer.maxValue = 20;
  screen.gauge = gauge.handle();

  // The three orders, bottom right; the standing one is marked.
  auto order = [&w, manager](Order o) {
    return [&w, manager, o] {
      if (auto* flags = On<Attackordefend>(w, manager)) GiveOrder(*flags, o);
    };
  };
  auto& marker = hud.add<OrderMarker>();
  marker.manager = manager;
  const char* order_icons[3] = {"ui/icons/attack.svg", "ui/icons/defend.svg", "ui/icons/organised_attack.svg"};
  const char* order_names[3] = {"attack", "defend", "organised attack"};
  Order orders[3] = {Order::Attack, Order::Defend, Order::OrganisedAttack};
  for (int i = 0; i < 3; ++i) {
    float x = -24.0f - float(2 - i) * 160.0f;
    eng::Button& b = ui::IconButton(hud, order_names[i], order_icons[i], {1, 1}, {140, 140}, {x, -44}, order(orders[i]));
    GameObject& mark = ui::Node(hud, std::string(order_names[i]) + " mark", {1, 1}, {120, 14}, {x - 10, -20});
    mark.add<eng::Image>("", ui::kGold);
    marker.buttons[size_t(i)] = b.object().handle();
    marker.marks[size_t(i)] = mark.handle();
  }

  // Pause panel.
  GameObject& pause_canvas = ui::Canvas(w, "pause panel", 20, true);
  GameObject& pause = ui::Window(pause_canvas, "pause window", "Paused", {1440, 720});
  ui::TextButton(pause, "resume", "Resume", {0.5f, 0}, {420, 120}, {0, 190}, manager_call(&ScroptsManager::resume));
  eng::Button& retry = ui::TextButton(pause, "retry", "Retry", {0.5f, 0}, {420, 120}, {0, 340}, {});
  retry.object().add<Reload>();
  eng::ObjectHandle retry_handle = retry.object().handle();
  retry.on_click = [&w, retry_handle] {
    if (auto* r = On<Reload>(w, retry_handle)) r->Retry();
  };
  ui::TextButton(pause, "quit", "Quit", {0.5f, 0}, {420, 120}, {0, 490}, manager_call(&ScroptsManager::QuitParty));
  SoundSwitch(pause, true, {0.5f, 0}, {-470, 345});
  SoundSwitch(pause, false, {0.5f, 0}, {470, 345});
  pause_canvas.SetActive(false);
  screen.pausePanel = pause_canvas.handle();

  // Win panel: the medal and coins of the win, and the way back to the map; one
  // advert controller serves both of its buttons.
  GameObject& win_canvas = ui::Canvas(w, "win panel", 25, true);
  GameObject& win = ui::Window(win_canvas, "win window", "Victory!", {860, 640});
  ui::Picture(win, "win medal", MedalArt(w), {0.5f, 0}, {170, 170}, {0, 150});
  ui::Picture(win, "reward coin", "ui/icons/coin.svg", {0.5f, 0}, {84, 84}, {-80, 340});
  eng::Label& reward = ui::Text(win, "reward", row.rewardText, {0.5f, 0}, {200, 84}, {50, 340}, 60, ui::kInk);
  reward.align = eng::Align::Left;
  screen.rewardLabel = reward.object().handle();
  if (IsLastLevel(row)) {
    // The end of the campaign: no advert, no doubled coins.
    ui::TextButton(win, "continue", "Continue", {0.5f, 1}, {420, 120}, {0, -40}, [&w, manager] {
      if (auto* m = On<ScroptsManager>(w, manager)) {
        m->LastScene();
        m->QuitParty();
      }
    });
  } else {
    AdvertPanel(win_canvas, true);
    eng::ObjectHandle adverts = win_canvas.handle();
    ui::TextButton(win, "continue", "Continue", {0.5f, 1}, {370, 120}, {-200, -40}, [&w, adverts] {
      if (auto* a = On<AddManager>(w, adverts)) a->PlayInterstitialAdd();
    });
    eng::Button& twice = ui::TextButton(win, "double coins", "Double coins", {0.5f, 1}, {370, 120}, {200, -40},
                                        [&w, adverts] {
                                          if (auto* a = On<AddManager>(w, adverts)) a->PlayrewardedVideoAdd();
                                        });
    twice.icon = "ui/icons/coin.svg";
    twice.text_size = 34;
  }
  AddWinJingle(win_canvas);
  win_canvas.SetActive(false);
  screen.winPanel = win_canvas.handle();

  // Loss panel.
  GameObject& loss_canvas = ui::Canvas(w, "loss panel", 25, true);
  GameObject& loss = ui::Window(loss_canvas, "loss window", "Defeat", {860, 520});
  ui::Text(loss, "loss note", "Your tower has fallen.", {0.5f, 0.5f}, {700, 80}, {0, -10}, 46, ui::kInk, false);
  AdvertPanel(loss_canvas, false);
  eng::ObjectHandle loss_adverts = loss_canvas.handle();
  ui::TextButton(loss, "continue", "Continue", {0.5f, 1}, {370, 120}, {-200, -40}, [&w, loss_adverts] {
    if (auto* a = On<AddManager>(w, loss_adverts)) a->PlayInterstitialAdd();
  });
  AddLossJingleAndRetry(loss_canvas, loss);
  loss_canvas.SetActive(false);
  screen.lossPanel = loss_canvas.handle();

  OfferPanels shops = BuildBattleOfferPanels(w, manager, hud);
  screen.coinsShop = shops.coins;
  screen.energyShop = shops.energy;
  screen.gemsShop = shops.gems;

  auto& bars = hud.add<HealthBar>();
  bars.scrll = screen.playerBar;
  bars.bscrll = screen.enemyBar;
  return screen;
}

}  // namespace sl
