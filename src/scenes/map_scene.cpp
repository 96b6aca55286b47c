#include "scenes/map_scene.h"

#include <string>
#include <vector>

#include "audio/game_clips.h"
#include "campaign/doubled_coins_notice.h"
#include "campaign/escape_back.h"
#include "campaign/flagposition.h"
#include "campaign/levelmanager.h"
#include "campaign/map_fit.h"
#include "campaign/medals.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "scenes/map_actions.h"
#include "scenes/map_economy.h"
#include "scenes/map_panels.h"
#include "scenes/map_spots.h"
#include "scenes/sound_controls.h"
#include "scenes/transition_templates.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;

// The flag that marks the chosen level; it carries the map's Flagposition.
GameObject& MapFlag(eng::World& w) {
  GameObject& flag = w.create("flag");
  auto& art = flag.add<eng::Sprite>("ui/icons/flag.svg", eng::Vec2{0.95f, 0.95f}, eng::Vec2{26.0f / 128, 120.0f / 128});
  art.layer = 5;
  flag.add<Flagposition>().button = std::string(clip::kButton);
  return flag;
}

Medals& MapMedals(eng::World& w) {
  auto& medals = w.create("medals").add<Medals>();
  medals.Button = "ui/level_button.svg";
  medals.golds = "ui/level_button_gold.svg";
  medals.silver = "ui/level_button_silver.svg";
  medals.bronze = "ui/level_button_bronze.svg";
  return medals;
}

// The back key: a panel closes to the map, the map goes back to the menu.
void MapBackKey(const MapPanels& panels, const OfferPanels& offers, const MapActions& actions) {
  eng::World& w = actions.world();
  const ObjectHandle first = actions.panel_spot(), fh = actions.flag(), sure = panels.erase;
  auto& back = w.create("Back Key").add<EscapeBack>();
  back.panels = {
      {sure, [&w, first, sure] { if (auto* l = w.get<Levelmanager>(first)) l->HidesureMenu(sure); }},
      {panels.credits, [&w, first] { if (auto* l = w.get<Levelmanager>(first)) l->CloseCredits(); }},
      {panels.settings, [&w, first] { if (auto* l = w.get<Levelmanager>(first)) l->HideSettingsMenu(); }},
  };
  AddOfferPanelsToBackKey(w, offers, back.panels);
  back.screenBack = [&w, fh] {
    if (auto* m = w.get<Flagposition>(fh)) m->MainMEnu();
  };
}

// Under the title: the coins the double-coins advert paid, said once on arrival.
void AddDoubledCoinsNotice(GameObject& screen) {
  // Below the top bar, so the coin count it speaks of stays in sight.
  GameObject& notice = ui::Node(screen, "doubled coins notice", {0.5f, 0}, {640, 130}, {0, 300});
  notice.add<eng::Panel>();
  eng::Label& text = ui::Text(notice, "doubled coins text", "", {0.5f, 0.5f}, {560, 76}, {0, 0}, 42);
  auto& say = screen.add<DoubledCoinsNotice>();
  say.notice = notice.handle();
  say.label = text.object().handle();
}

}  // namespace

void BuildMapScene(eng::World& w) {
  SimpleTransition(w);
  CloudTransition(w);

  GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.add<eng::Camera>().background = eng::Color::rgb(0x5FAE42);
  cam.add<MapFit>();
  AddEars(cam);
  AddMenuMusic(w);
  w.create("map").add<eng::Sprite>("background/map.svg", eng::Vec2{19.2f, 10.8f}).layer = -10;
  // Screens wider than 16:9 see past the map's sides (3.2 units each at 21:9): woods
  // carry the land on there instead of flat bars. No spot stands on them.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& edge = w.create(side < 0 ? "map edge left" : "map edge right");
    edge.transform().set_local_position({side * (9.6f + 2.0f), 0, 0});
    edge.transform().local_scale = {side, 1, 1};  // the two sides' woods differ
    // The left one carries the map's mountains and road on.
    edge.add<eng::Sprite>(side < 0 ? "background/map_edge_left.svg" : "background/map_edge.svg", eng::Vec2{4.0f, 10.8f})
        .layer = -11;
  }
  // Screens taller than 16:9 see above and below it (1.8 units each at 4:3, 2.28 at
  // 5:4): the mountains, the river and the woods go on there, behind the top and
  // bottom bars.
  for (float side : {1.0f, -1.0f}) {
    GameObject& strip = w.create(side > 0 ? "map top" : "map bottom");
    strip.transform().set_local_position({0, side * (5.4f + 1.2f), 0});
    const char* art = side > 0 ? "background/map_top.svg" : "background/map_bottom.svg";
    strip.add<eng::Sprite>(art, eng::Vec2{19.2f, 2.4f}).layer = -11;
  }

  // Built in this order on purpose: later panels draw over earlier ones.
  GameObject& flag = MapFlag(w);
  Medals& medals = MapMedals(w);
  GameObject& screen = ui::Canvas(w, "map screen", 0);
  const std::vector<ObjectHandle> spots = BuildLevelSpots(screen, *flag.get<Flagposition>(), medals);
  MapActions actions(w, flag.handle());
  actions.set_panel_spot(spots.front());
  BuildMapTopBar(screen, actions);
  BuildUnitLevels(screen);
  BuildMapPlayButton(screen, actions);
  // The top bar's shop, upgrades and balances, and the notice under them, come before
  // the panels so an open panel is drawn over them and takes their taps.
  const OfferPanels offers = AddMapEconomy(w, screen, flag.handle());
  AddDoubledCoinsNotice(screen);
  const MapPanels panels = BuildMapPanels(screen, actions);
  for (ObjectHandle h : spots)
    if (auto* l = w.get<Levelmanager>(h)) {
      l->credits = panels.credits;
      l->settingsMenu = panels.settings;
      l->slider = panels.slider;
      l->Mute = panels.mute;
    }
  MapBackKey(panels, offers, actions);
}

}  // namespace sl
