#include "scenes/map_scene.h"

#include <array>
#include <functional>
#include <string>

#include "audio/game_clips.h"
#include "audio/volumecontroller.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "campaign/escape_back.h"
#include "campaign/flagposition.h"
#include "campaign/levelmanager.h"
#include "campaign/levels_text.h"
#include "campaign/map_fit.h"
#include "campaign/map_level_button.h"
#include "campaign/medals.h"
#include "campaign/spot_number.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "scenes/map_economy.h"
#include "scenes/menu_panels.h"
#include "scenes/sound_controls.h"
#include "scenes/transition_templates.h"
#include "scenes/ui_build.h"
#include "scenes/unit_templates.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;
using eng::Vec2;

// Centres of the level spots on the map art (pixels of 1920x1080, y down).
constexpr std::array<Vec2, 13> kSpots = {{{170, 930}, {410, 870}, {640, 925}, {860, 840}, {760, 690},
                                          {520, 630}, {360, 500}, {590, 385}, {850, 450}, {1010, 590},
                                          {1380, 480}, {1530, 320}, {1760, 190}}};
constexpr float kPixelsPerUnit = 100;

eng::Vec3 WorldOf(Vec2 px) { return {(px.x - 960) / kPixelsPerUnit, (540 - px.y) / kPixelsPerUnit, 0}; }

}  // namespace

void BuildMapScene(eng::World& w) {
  SimpleTransition(w);
  CloudTransition(w);

  GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  auto& camera = cam.add<eng::Camera>();
  camera.background = eng::Color::rgb(0x5FAE42);
  cam.add<MapFit>();
  AddEars(cam);
  AddMenuMusic(w);

  GameObject& land = w.create("map");
  land.add<eng::Sprite>("background/map.svg", Vec2{19.2f, 10.8f}).layer = -10;

  // The flag and the map's controller.
  GameObject& flag = w.create("flag");
  auto& flag_art = flag.add<eng::Sprite>("ui/icons/flag.svg", Vec2{0.95f, 0.95f}, Vec2{26.0f / 128, 120.0f / 128});
  flag_art.layer = 5;
  auto& map = flag.add<Flagposition>();
  map.button = std::string(clip::kButton);
  ObjectHandle fh = flag.handle();

  auto& medals = w.create("medals").add<Medals>();
  medals.Button = "ui/level_button.svg";
  medals.golds = "ui/level_button_gold.svg";
  medals.silver = "ui/level_button_silver.svg";
  medals.bronze = "ui/level_button_bronze.svg";

  GameObject& screen = ui::Canvas(w, "map screen", 0);
  GameObject& numbers = w.create("spot numbers", &screen);
  eng::RectTransform::stretch(numbers);

  // The level spots: the button named with its number, its anchor, its cover while locked.
  std::vector<ObjectHandle> managers;
  for (size_t i = 0; i < kSpots.size(); ++i) {
    const std::string name = std::to_string(i + 1);
    GameObject& anchor = w.create("anchor " + name);
    anchor.transform().local_position = WorldOf(kSpots[i]);
    map.anchors.push_back(anchor.handle());

    GameObject& spot = w.create(name);
    spot.transform().local_position = WorldOf(kSpots[i]);
    // Sized so that the plain button's scale (0.02, 0.04) draws it one unit across.
    auto& face = spot.add<eng::Sprite>("ui/level_button.svg", Vec2{50, 25});
    face.layer = 1;
    auto& tap = eng::Collider::Circle(spot, 0.5f, {}, true);
    tap.category = layers::kScreen;
    tap.mask = 0;
    spot.transform().local_scale = {0.02f, 0.04f, 0};
    spot.add<MapLevelButton>();
    medals.Buttons.push_back(spot.handle());

    GameObject& locked = w.create(name + " locked");
    locked.transform().local_position = WorldOf(kSpots[i]);
    locked.add<eng::Sprite>("ui/level_button_locked.svg", Vec2{0.95f, 0.95f}).layer = 2;
    auto& level = spot.add<Levelmanager>();
    level.redFilter = locked.handle();
    managers.push_back(spot.handle());

    GameObject& number = ui::Node(numbers, name + " number", {0, 0}, {90, 80});
    auto& label = number.add<eng::Label>("", 54, eng::Color::rgb(0xFFFFFF));
    label.bold = true;
    label.wrap = false;
    number.add<SpotNumber>().spot = spot.handle();
  }

  // Top bar: back to the menu, the campaign's name, settings.
  auto click = [&w, fh](std::function<void(Flagposition&)> op) {
    return [&w, fh, op] {
      if (auto* m = w.get<Flagposition>(fh)) {
        m->PlayButtonSound();
        op(*m);
      }
    };
  };
  ui::IconButton(screen, "menu", "ui/icons/back.svg", {0, 0}, {120, 120}, {24, 24},
                 click([](Flagposition& m) { m.MainMEnu(); }));
  auto* prefs = w.service<PrefsStore>();
  const bool insane = prefs && GameMode(*prefs) == keys::kInsaneMode;
  GameObject& banner = ui::Node(screen, "campaign banner", {0.5f, 0}, {620, 110}, {0, 20});
  banner.add<eng::Panel>().border_scale = 0.7f;
  ui::Text(banner, "campaign name", insane ? "Insane campaign" : "Campaign", {0.5f, 0.5f}, {580, 100}, {0, 0}, 58);

  // The unit levels, beside play at the foot of the map where the road leaves it free.
  GameObject& units = ui::Node(screen, "unit levels", {1, 1}, {640, 130}, {-408, -16});
  units.add<eng::Panel>().border_scale = 0.7f;
  auto& levels = units.add<LevelsText>();
  struct UnitIcon {
    const char* name;
    const char* icon;
    ObjectHandle* label;
  };
  UnitIcon icons[] = {{"sword level", "ui/icons/sword.svg", &levels.sword},
                      {"bow level", "ui/icons/bow.svg", &levels.bow},
                      {"shield level", "ui/icons/shield.svg", &levels.shield},
                      {"hero level", "ui/icons/fireball.svg", &levels.hero},
                      {"dragon level", "ui/icons/dragon.svg", &levels.dragon}};
  for (int i = 0; i < 5; ++i) {
    float x = 34 + float(i) * 120;
    ui::Picture(units, std::string(icons[i].name) + " icon", icons[i].icon, {0, 0.5f}, {72, 72}, {x, -8});
    auto& l = ui::Text(units, icons[i].name, "1", {0, 0.5f}, {54, 56}, {x + 62, 20}, 48, ui::kInk);
    l.align = eng::Align::Left;
    *icons[i].label = l.object().handle();
  }

  // Play, bottom right: the chosen level (the flag's) starts behind the clouds.
  auto& play = ui::TextButton(screen, "play", "Play", {1, 1}, {360, 150}, {-24, -24},
                              click([](Flagposition& m) { m.PlayNextLevel(); }));
  play.icon = "ui/icons/play.svg";
  play.text_size = 64;

  // Settings: sound, credits, the erase of this campaign, quit.
  GameObject& settings = ui::MenuPanel(screen, "settings", "Settings", {860, 960});
  GameObject& credits = ui::MenuPanel(screen, "map credits", "Credits", {900, 560});
  GameObject& sure = ui::MenuPanel(screen, "erase", "Erase this campaign?", {900, 560});
  ObjectHandle first = managers.front();
  auto panel = [&w, first, fh](std::function<void(Levelmanager&)> op) {
    return [&w, first, fh, op] {
      if (auto* m = w.get<Flagposition>(fh)) m->PlayButtonSound();
      if (auto* l = w.get<Levelmanager>(first)) op(*l);
    };
  };
  ui::IconButton(screen, "settings", "ui/icons/settings.svg", {1, 0}, {120, 120}, {-24, 24},
                 panel([](Levelmanager& l) { l.ShowSettingsMenu(); }));
  ui::IconButton(settings, "close settings", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 panel([](Levelmanager& l) { l.HideSettingsMenu(); }));
  GameObject& volume_row = ui::Node(settings, "volume row", {0.5f, 0}, {640, 110}, {0, 150});
  GameObject& slider_object = ui::Node(volume_row, "volume", {1, 0.5f}, {480, 40});
  auto& slider = slider_object.add<eng::Slider>();
  slider.value = 0.5f;
  slider_object.add<Volumecontroller>();
  SoundControls(settings, {0.5f, 0}, {0, 285});
  ObjectHandle mute_handle;
  auto& sound = ui::IconButton(volume_row, "sound", "ui/icons/sound.svg", {0, 0.5f}, {110, 110}, {}, {});
  eng::Image& muted = ui::Picture(sound.object(), "muted", "ui/icons/sound_off.svg", {0.5f, 0.5f}, {84, 84});
  muted.object().SetActive(false);
  mute_handle = muted.object().handle();
  sound.on_click = panel([&w, mute_handle](Levelmanager& l) {
    GameObject* m = w.get(mute_handle);
    if (m && m->active_self())
      l.Unmute();
    else
      l.Muted();
  });
  ui::TextButton(settings, "map credits button", "Credits", {0.5f, 0}, {460, 110}, {0, 555},
                 panel([](Levelmanager& l) { l.OpenCredits(); }));
  ObjectHandle sure_handle = sure.parent()->handle();
  ui::TextButton(settings, "erase progress", "Erase progress", {0.5f, 0}, {460, 110}, {0, 685},
                 panel([sure_handle](Levelmanager& l) { l.UsureMenu(sure_handle); }));
  ui::TextButton(settings, "quit", "Quit game", {0.5f, 0}, {460, 110}, {0, 815},
                 click([](Flagposition& m) { m.QuitGame(); }));

  ui::Note(credits, "map credits text", "Siegeline\n\nDesign, code, art and sound made for this game.", {760, 220},
           {0, 150}, 40);
  ui::IconButton(credits, "close map credits", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 panel([](Levelmanager& l) { l.CloseCredits(); }));
  ui::Note(sure, "erase note", "The levels and medals, coins, upgrades and items of this campaign will be lost.",
           {760, 150}, {0, 150}, 40);
  ui::TextButton(sure, "erase", "Erase", {0.5f, 1}, {300, 116}, {-180, -40}, [&w, first, fh, sure_handle] {
    if (auto* l = w.get<Levelmanager>(first)) l->LooseProgress(sure_handle);
    if (auto* m = w.get<Flagposition>(fh)) {
      m->PlayButtonSound();
      m->LooseProg();
    }
  });
  ui::TextButton(sure, "keep", "Keep", {0.5f, 1}, {300, 116}, {180, -40},
                 panel([sure_handle](Levelmanager& l) { l.HidesureMenu(sure_handle); }));

  ObjectHandle settings_handle = settings.parent()->handle();
  ObjectHandle credits_handle = credits.parent()->handle();
  for (ObjectHandle h : managers)
    if (auto* l = w.get<Levelmanager>(h)) {
      l->credits = credits_handle;
      l->settingsMenu = settings_handle;
      l->slider = slider_object.handle();
      l->Mute = mute_handle;
    }
  // The panels go over everything of the screen, the settings button too.
  for (GameObject* root : {settings.parent(), credits.parent(), sure.parent()}) {
    root->set_parent(nullptr, false);  // to the end of the screen's children
    root->set_parent(&screen, false);
    root->SetActive(false);
  }

  OfferPanels offers = AddMapEconomy(w, screen, fh);

  // The back key: a panel closes to the map, the map goes back to the menu.
  auto& back = w.create("Back Key").add<EscapeBack>();
  back.panels = {
      {sure_handle, [&w, first, sure_handle] { if (auto* l = w.get<Levelmanager>(first)) l->HidesureMenu(sure_handle); }},
      {credits_handle, [&w, first] { if (auto* l = w.get<Levelmanager>(first)) l->CloseCredits(); }},
      {settings_handle, [&w, first] { if (auto* l = w.get<Levelmanager>(first)) l->HideSettingsMenu(); }},
  };
  AddOfferPanelsToBackKey(w, offers, back.panels);
  back.screenBack = [&w, fh] {
    if (auto* m = w.get<Flagposition>(fh)) m->MainMEnu();
  };
}

}  // namespace sl
