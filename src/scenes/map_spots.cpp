/*
 * Builds the campaign map's level spots, top bar, unit levels and play button. A spot is a sprite
 * with a collider in the world, while its number and its focus area are nodes on the screen, tied
 * to the spot by handle. Building the spots also appends to map.anchors and medals.Buttons in
 * level order, so the two lists and the returned vector stay in step. The bar and the play button
 * only call into Flagposition through MapActions, and the unit levels hand their labels to
 * LevelsText.
 */
#include "scenes/map_spots.h"

#include <array>
#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/refusal_shake.h"
#include "campaign/levels_text.h"
#include "campaign/map_level_button.h"
#include "campaign/medals.h"
#include "campaign/spot_number.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/line_layout.h"
#include "platform/ui/rect_transform.h"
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
// At this scale the 1920x1080 art measures 19.2 x 10.8 units, the size BuildMapScene gives the map
// sprite. Change one without the other and the spots drift off the road.
constexpr float kPixelsPerUnit = 100;

// The centre of the art is the world's origin, and y turns from down to up: level 1 at (170, 930)
// lands on (-7.9, -3.9).
eng::Vec3 WorldOf(Vec2 px) { return {(px.x - 960) / kPixelsPerUnit, (540 - px.y) / kPixelsPerUnit, 0}; }

// Level `i + 1`: the button named with its number, its anchor, its cover while locked.
ObjectHandle LevelSpot(GameObject& numbers, Flagposition& map, Medals& medals, size_t i) {
  eng::World& w = numbers.world();
  const std::string name = std::to_string(i + 1);
  GameObject& anchor = w.create("anchor " + name);
  anchor.transform().set_local_position(WorldOf(kSpots[i]));
  map.anchors.push_back(anchor.handle());

  GameObject& spot = w.create(name);
  spot.transform().set_local_position(WorldOf(kSpots[i]));
  // Sized so that the plain button's scale (0.02, 0.04) draws it one unit across.
  auto& face = spot.add<eng::Sprite>("ui/level_button.svg", Vec2{50, 25});
  // The face is on layer 1, the locked cover on 2 and the flag on 5, so the cover hides the face
  // and the flag stands over both.
  face.layer = 1;
  auto& tap = eng::Collider::Circle(spot, 0.5f, {}, true);
  tap.category = layers::kScreen;
  // An empty mask names no category to collide with: the spot is there to be tapped, not to touch
  // anything.
  tap.mask = 0;
  // 50 x 0.02 and 25 x 0.04 both give 1, so sprite size and scale must change together or the
  // round button is stretched.
  spot.transform().local_scale = {0.02f, 0.04f, 0};
  spot.add<MapLevelButton>();
  medals.Buttons.push_back(spot.handle());

  // A separate object at the same place, not a child of the spot, so the spot's uneven scale does
  // not reach its art or its shake.
  GameObject& locked = w.create(name + " locked");
  locked.transform().set_local_position(WorldOf(kSpots[i]));
  locked.add<eng::Sprite>("ui/level_button_locked.svg", Vec2{0.95f, 0.95f}).layer = 2;
  locked.add<RefusalShake>().amplitude = 0.12f;  // world units: an eighth of the spot
  spot.add<Levelmanager>().redFilter = locked.handle();

  GameObject& number = ui::Node(numbers, name + " number", {0, 0}, {90, 80});
  auto& label = number.add<eng::Label>("", 54, eng::Color::rgb(0xFFFFFF));
  label.bold = true;
  label.wrap = false;
  number.add<SpotNumber>().spot = spot.handle();
  // The spot is a world object: a tap area over its number takes the keys' focus for it, and
  // Enter on it is a tap on the spot.
  const ObjectHandle spot_handle = spot.handle();
  GameObject& focus_area = w.create("level " + name, &number);
  eng::RectTransform::stretch(focus_area);
  auto& focus = focus_area.add<eng::Button>("", [&w, spot_handle] {
    if (auto* b = w.get<MapLevelButton>(spot_handle)) b->OnTap();
  });
  // Without art in either state the button is invisible and only the number shows.
  focus.art.clear();
  focus.pressed_art.clear();
  focus.world_target = spot_handle;
  focus.focus_order = int(i) + 1;  // Tab follows the road
  return spot.handle();
}

// `label` points to the LevelsText member that receives the handle of this unit's text, so one
// loop can fill five differently named fields.
struct UnitIcon {
  const char* name;
  const char* icon;
  ObjectHandle LevelsText::*label;
};
constexpr UnitIcon kUnitIcons[5] = {{"sword level", "ui/icons/sword.svg", &LevelsText::sword},
                                    {"bow level", "ui/icons/bow.svg", &LevelsText::bow},
                                    {"shield level", "ui/icons/shield.svg", &LevelsText::shield},
                                    {"hero level", "ui/icons/fireball.svg", &LevelsText::hero},
                                    {"dragon level", "ui/icons/dragon.svg", &LevelsText::dragon}};

}  // namespace

std::vector<ObjectHandle> BuildLevelSpots(GameObject& screen, Flagposition& map, Medals& medals) {
  // One full-screen parent holds all the numbers. It is made before the rest of the screen, so
  // bars and panels built later are drawn over them.
  GameObject& numbers = screen.world().create("spot numbers", &screen);
  eng::RectTransform::stretch(numbers);
  std::vector<ObjectHandle> spots;
  for (size_t i = 0; i < kSpots.size(); ++i) spots.push_back(LevelSpot(numbers, map, medals, i));
  return spots;
}

void BuildMapTopBar(GameObject& screen, const MapActions& actions) {
  ui::IconButton(screen, "menu", "ui/icons/back.svg", {0, 0}, {120, 120}, {24, 24},
                 actions.click([](Flagposition& m) { m.MainMEnu(); }));
  auto* prefs = actions.world().service<PrefsStore>();
  // Read once, while the scene is built; without a PrefsStore the banner says "Campaign".
  const bool insane = prefs && GameMode(*prefs) == keys::kInsaneMode;
  GameObject& banner = ui::Node(screen, "campaign banner", {0.5f, 0}, {620, 110}, {0, 20});
  banner.add<eng::Panel>().border_scale = 0.7f;
  ui::Text(banner, "campaign name", insane ? "Insane campaign" : "Campaign", {0.5f, 0.5f}, {580, 100}, {0, 0}, 58);
}

void BuildUnitLevels(GameObject& screen) {
  // Beside play at the foot of the map, where the road leaves it free.
  GameObject& units = ui::Node(screen, "unit levels", {1, 1}, {640, 130}, {-408, -16});
  units.add<eng::Panel>().border_scale = 0.7f;
  auto& levels = units.add<LevelsText>();
  eng::LineLayout row = eng::LineLayout::Row({34, 0}, 120);
  for (const UnitIcon& icon : kUnitIcons) {
    // Taken once per unit and shared by icon and text; a second next() would move the text on to
    // the following place. The fifth unit starts at 34 + 4 x 120 = 514 and its text ends at 514 +
    // 62 + 54 = 630, just inside the panel's 640.
    const float x = row.next().x;
    ui::Picture(units, std::string(icon.name) + " icon", icon.icon, {0, 0.5f}, {72, 72}, {x, -8});
    auto& l = ui::Text(units, icon.name, "1", {0, 0.5f}, {54, 56}, {x + 62, 20}, 48, ui::kInk);
    l.align = eng::Align::Left;
    levels.*icon.label = l.object().handle();
  }
}

void BuildMapPlayButton(GameObject& screen, const MapActions& actions) {
  auto& play = ui::TextButton(screen, "play", "Play", {1, 1}, {360, 150}, {-24, -24},
                              actions.click([](Flagposition& m) { m.PlayNextLevel(); }));
  play.icon = "ui/icons/play.svg";
  play.text_size = 64;
}

}  // namespace sl
