/*
 * Puts a battle's power controls on the HUD and connects them to the objects that carry the powers
 * out. AddPowers drives the build: the shooting panel first, then the energy readout and the
 * buttons, then the power manager with its dragons, fireball, hero and aim. That last step finds
 * the buttons and the name tag by name, so it has to follow them. Clicks keep handles and look
 * their target up at the press, so a failed lookup makes the press do nothing. The backup banner
 * is built apart, by its own call.
 */
#include "scenes/power_panel.h"

#include <functional>
#include <string>
#include <string_view>

#include "base/prefs_keys.h"
#include "base/tags.h"
#include "battle/battle_decided.h"
#include "battle/defender_spawner.h"
#include "battle/power_button_lock.h"
#include "battle/power_name_tag.h"
#include "camera/camerashake.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "powers/back_up_announcement.h"
#include "powers/helpaiming.h"
#include "powers/shoot.h"
#include "powers/specialpowermanager.h"
#include "scenes/battlefield.h"
#include "scenes/level_table.h"
#include "scenes/backup_banner_place.h"
#include "scenes/power_panel_layout.h"
#include "scenes/power_templates.h"
#include "scenes/stored_count.h"
#include "scenes/ui_build.h"

namespace sl {

static_assert(ValidInitialCost(kFirstFireBallCost) && ValidInitialCost(kFirstDragonCost),
              "a power's first price is at least 1");
static_assert(ValidAimSpeed(kAimSpeed), "the aim must still sweep at the highest hero level");

namespace {

using eng::GameObject;
using eng::Vec2;

// The size a button is created with. PowerButtonsLayout writes its own size over it: still 90 for
// a narrow fingertip, but for one of 120 the step becomes 122 and the side 90 + (122 - 104) = 108.
constexpr float kPowerButtonSize = 90;

// What a long press on a power button says.
std::string_view PowerTitle(std::string_view button) {
  struct Title {
    std::string_view button, title;
  };
  static constexpr Title kTitles[] = {{"dragon", "Dragon: burns the enemy"},
                                      {"fireball", "Fireball: thrown at a crowd"},
                                      {"arrow rain", "Arrow rain on their lines"},
                                      {"sword legion", "Six swordsmen"},
                                      {"bow legion", "Six bowmen"},
                                      {"shield legion", "Six shield-men"},
                                      {"mixed legion", "Two of each kind"}};
  for (const Title& t : kTitles)
    if (t.button == button) return t.title;
  // This view points into the caller's string, unlike the titles above, which live as long as the
  // program. A caller that keeps the result must copy it, as PowerButton does for its hold
  // handler.
  return button;
}

// Energy prices on blue with the energy bolt; stored charges on dark brown, so the two
// never read alike.
enum class Badge { Price, Charges };

// A power button with its badge in the corner; PowerButtonsLayout places it. A long
// press names it on the HUD's name tag.
eng::Label& PowerButton(GameObject& hud, const std::string& name, const std::string& icon, eng::Vec2 at, Badge kind,
                        std::function<void()> click) {
  eng::Button& b = ui::IconButton(hud, name, icon, {1, 0}, {kPowerButtonSize, kPowerButtonSize}, at, std::move(click));
  b.object().add<PowerButtonLock>();
  eng::World& w = hud.world();
  const eng::ObjectHandle self = b.object().handle(), hud_handle = hud.handle();
  // The tag plate is searched for at the moment of the hold, since PowerButtons creates it after
  // the buttons. The button's position is read then too, so the tag gets the place where the
  // layout last put the button.
  b.on_hold = [&w, self, hud_handle, title = std::string(PowerTitle(name))] {
    GameObject* button = w.get(self);
    GameObject* tag = w.get(hud_handle) ? w.get(hud_handle)->find_child("power name tag") : nullptr;
    auto* r = button ? button->get<eng::RectTransform>() : nullptr;
    if (auto* t = tag ? tag->get<PowerNameTag>() : nullptr; t && r) t->Show(title, r->position);
  };
  const bool price = kind == Badge::Price;
  // The price badge is wider to make room for the bolt: 2 of margin, 26 of bolt and 44 of number
  // make 72. Without a bolt the number gets the full 58.
  GameObject& badge = ui::Node(b.object(), name + " badge", {1, 1}, {price ? 72.0f : 58.0f, 40}, {4, 6});
  badge.add<eng::Image>("", price ? eng::Color::rgb(0x1F5FA8, 230) : eng::Color::rgb(0x2A1E14, 215));
  if (price) ui::Picture(badge, name + " price bolt", "ui/icons/energy.svg", {0, 0.5f}, {26, 26}, {2, 0});
  eng::Label& count = ui::Text(badge, name + " count", "0", {1, 0.5f}, {price ? 44.0f : 58.0f, 40}, {}, 32,
                               ui::kParchment);
  count.wrap = false;
  count.shrink_to_fit = true;
  return count;
}

// The name tag the power buttons share, drawn over them all.
void PowerNameTagPlate(GameObject& hud) {
  GameObject& tag = ui::Node(hud, "power name tag", {1, 0}, {420, 90}, {});
  tag.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 225));
  eng::Label& text = ui::Text(tag, "power name", "", {0.5f, 0.5f}, {404, 84}, {}, 27, ui::kGold);
  tag.add<PowerNameTag>().label = text.object().handle();
  tag.SetActive(false);
}

// Climbs from the number to its badge and from there to the button, the nesting PowerButton makes.
// Neither parent is checked, so pass just labels that PowerButton returned.
GameObject& ButtonOf(eng::Label& count) { return *count.object().parent()->parent(); }

// Sits on the corner opposite the badge and sticks out by 6, the same overhang the layout allows
// for when it tests whether the columns fit.
void KindMark(GameObject& button, const std::string& icon) {
  ui::Picture(button, button.name() + " kind", icon, {0, 0}, {46, 46}, {-6, -6});
}

// A press that calls `op` on the power manager.
std::function<void()> PowerManagerCall(eng::World& w, eng::ObjectHandle manager, void (Specialpowermanager::*op)()) {
  // One wrapper serves the dragon and the fireball, the operation being passed as a member
  // pointer. The component is looked up at the press because AddPowerMachinery adds it to the
  // manager after the buttons are made.
  return [&w, manager, op] {
    if (auto* p = w.get<Specialpowermanager>(manager)) (p->*op)();
  };
}

// The fireball's shooting panel: the throw, and how to aim.
GameObject& ShootingPanel(eng::World& w, eng::ObjectHandle manager) {
  GameObject& shoot_canvas = ui::Canvas(w, "shooting panel", 6);
  shoot_canvas.set_tag(std::string(tags::kShootCanvas));
  // Where the first battle's hints stand: they make way while the player aims.
  GameObject& hint_plate = ui::Node(shoot_canvas, "aim hint plate", {0.5f, 0}, {820, 64}, {0, 300});
  hint_plate.add<eng::Image>("", eng::Color::rgb(0x2A1E14, 170));
  ui::Text(hint_plate, "aim hint", "Throw when the sight is on the enemy", {0.5f, 0.5f}, {800, 60}, {}, 38,
           ui::kParchment)
      .wrap = false;
  eng::Button& throw_button =
      ui::TextButton(shoot_canvas, "throw", "Throw!", {0.5f, 1}, {380, 130}, {0, -14}, [&w, manager] {
        if (auto* p = w.get<Specialpowermanager>(manager)) {
          p->Shoot();
          p->WaitToZoom();
        }
      });
  throw_button.icon = "ui/icons/fireball.svg";
  throw_button.text_size = 52;
  shoot_canvas.SetActive(false);
  return shoot_canvas;
}

// The energy the powers cost, under the fighter counter.
void EnergyReadout(GameObject& hud) {
  GameObject& energy_box = ui::Node(hud, "energy box", {0, 0}, {250, 90}, {24, 230});
  energy_box.add<eng::Panel>().border_scale = 0.6f;
  ui::Picture(energy_box, "energy icon", "ui/icons/energy.svg", {0, 0.5f}, {70, 70}, {16, 0});
  eng::Label& energy = ui::Text(energy_box, "energy", "0", {1, 0.5f}, {140, 80}, {-20, 0}, 52, ui::kInk);
  energy.align = eng::Align::Left;
  energy.wrap = false;
  energy.shrink_to_fit = true;
  energy.object().add<StoredCount>().key = std::string(keys::kEnergy);
}

// The legion buttons: stored charges, each marked with the kind it raises.
void LegionButtons(eng::World& w, GameObject& hud, PowerButtonsLayout& layout, const PowerButtonsPlace& first,
                   eng::ObjectHandle column) {
  struct Legion {
    const char* name;
    const char* kind_icon;
    std::string_view key;
    void (DefenderSpawner::*op)();
  };
  const Legion legions[] = {
      {"sword legion", "ui/icons/sword.svg", keys::kSwordLegion, &DefenderSpawner::SwordLegion},
      {"bow legion", "ui/icons/bow.svg", keys::kBowsLegion, &DefenderSpawner::BowsLegion},
      {"shield legion", "ui/icons/shield.svg", keys::kShieldsLegion, &DefenderSpawner::ShieldsLegion},
      {"mixed legion", "ui/icons/star.svg", keys::kMixteLegion, &DefenderSpawner::SwordMixte},
  };
  for (const Legion& l : legions) {
    // Copied out of the row because the click handler outlives this local table.
    auto op = l.op;
    // The number of legions already stored picks the place: 0 for the sword legion, 3 for the
    // mixed one. So the handle must be pushed at the end of each pass, and the table can't have
    // more rows than the layout's four legion places.
    eng::Label& count = PowerButton(hud, l.name, "ui/icons/legion.svg", first.legions[layout.legions.size()],
                                    Badge::Charges, [&w, column, op] {
                                      if (auto* s = w.get<DefenderSpawner>(column)) (s->*op)();
                                    });
    count.object().add<StoredCount>().key = std::string(l.key);
    KindMark(ButtonOf(count), l.kind_icon);
    layout.legions.push_back(ButtonOf(count).handle());
  }
}

// The power buttons beside the enemy tower: prices for the energy powers, stored
// charges for the others. Where they stand follows the window's shape.
void PowerButtons(eng::World& w, GameObject& hud, const PowerObjects& objects) {
  auto& layout = hud.add<PowerButtonsLayout>();
  layout.camera = objects.camera;
  layout.towerLeftX = kEnemyTowerX - kTowerArtSize.x * 0.5f;
  layout.groundTopY = kGroundTop;
  // Provisional places for a 1920 by 1080 canvas with the tower at its right edge, until the
  // layout's first full Update moves the buttons. The right limit is min(1920 - 16, 1920 - 24) =
  // 1896 and both columns fit, so the powers start at x -24 and y 152, 256, 360, and the legions
  // at x -128.
  const PowerButtonsPlace first = PlacePowerButtons({1920, 1920, 1080});
  eng::Label& dragon_price = PowerButton(hud, "dragon", "ui/icons/dragon.svg", first.powers[0], Badge::Price,
                                         PowerManagerCall(w, objects.manager, &Specialpowermanager::InvokeDragon));
  // A price label gets a tag, not a StoredCount like the charge labels: nothing here writes the
  // price into it, and it reads 0 as built.
  dragon_price.object().set_tag(std::string(tags::kDragonText));
  eng::Label& fire_price = PowerButton(hud, "fireball", "ui/icons/fireball.svg", first.powers[1], Badge::Price,
                                       PowerManagerCall(w, objects.manager, &Specialpowermanager::InvokeFireBall));
  fire_price.object().set_tag(std::string(tags::kFireText));
  eng::ObjectHandle camera = objects.camera;
  eng::Label& rain_count = PowerButton(hud, "arrow rain", "ui/icons/arrow_rain.svg", first.powers[2], Badge::Charges,
                                       [&w, camera] {
    if (auto* rain = w.get<Camerashake>(camera)) rain->RainyDay();
  });
  rain_count.object().add<StoredCount>().key = std::string(keys::kArrowRain);
  // The layout pairs these handles with its places by index, so the order must match first.powers
  // above: dragon, fireball, rain.
  layout.powers = {ButtonOf(dragon_price).handle(), ButtonOf(fire_price).handle(), ButtonOf(rain_count).handle()};
  LegionButtons(w, hud, layout, first, objects.spawner);
  PowerNameTagPlate(hud);
}

// The power manager beside the match manager, the hero, the aim and the launcher
// of the fireball, and what the rain and the legions need.
void AddPowerMachinery(eng::World& w, GameObject& manager, const PowerObjects& objects, eng::ObjectHandle shootCanvas) {
  auto& powers = manager.add<Specialpowermanager>();
  if (GameObject* hud = w.get(objects.hud)) {
    if (GameObject* tag = hud->find_child("power name tag")) powers.nameTag = tag->handle();
    if (GameObject* dragon = hud->find_child("dragon")) powers.dragonButton = dragon->handle();
    if (GameObject* ball = hud->find_child("fireball")) powers.fireballButton = ball->handle();
  }
  powers.fireBallCost = kFirstFireBallCost;
  powers.dragonCost = kFirstDragonCost;
  powers.shootCanvas = shootCanvas;
  std::vector<eng::ObjectHandle> route = BuildDragonRoute(w);
  // The templates share one route: each keeps a copy of the handles, not of the waypoints. A
  // template's index in the list is its dragon's level, counted from 0.
  for (int level = 0; level < kDragonLevels; ++level) powers.dragons.push_back(DragonTemplate(level, route));

  BuildHero(w);
  BuildAimTarget(w, kAimSpeed);
  w.create("fireball launcher").add<Shoot>().fireBall = FireballTemplate();

  if (auto* rain = w.get<Camerashake>(objects.camera)) {
    rain->arrow = RainArrowTemplate();
    rain->arrowRotation = eng::Quat::from_euler_z(kRainArrowTilt);
    rain->powersClosed = &BattleDecided;
  }
  if (auto* spawner = w.get<DefenderSpawner>(objects.spawner)) spawner->spawners = BuildLegionPoints(w);
}

}  // namespace

void AddPowers(eng::World& w, const LevelRow& row, const PowerObjects& objects) {
  (void)row;
  GameObject* hud = w.get(objects.hud);
  GameObject* manager = w.get(objects.manager);
  // Both are checked before anything is built, so a missing HUD or manager doesn't leave a
  // half-made set of powers in the world.
  if (!hud || !manager) return;
  GameObject& shoot_canvas = ShootingPanel(w, objects.manager);
  EnergyReadout(*hud);
  PowerButtons(w, *hud, objects);
  AddPowerMachinery(w, *manager, objects, shoot_canvas.handle());
}

eng::ObjectHandle BuildBackUpAnnouncement(eng::World& w) {
  GameObject& canvas = ui::Canvas(w, "backup announcement", 5);
  auto& announcement = canvas.add<BackUpAnnouncement>();
  GameObject& banner = ui::Node(canvas, "backup banner", {0.5f, 0}, {1000, 300}, {0, 320});
  ui::Picture(banner, "backup banner cloth", "effects/backup_banner.svg", {0.5f, 0}, {960, 300}).preserve_aspect = false;
  // Within the cloth's painted middle at every size.
  ui::Text(banner, "backup title", "The enemy's backup is coming!", {0.5f, 0}, {720, 80}, {0, 48}, 54, ui::kParchment)
      .shrink_to_fit = true;
  ui::Text(banner, "backup note", "Your fighters falter", {0.5f, 0}, {820, 60}, {0, 190}, 40, ui::kParchment)
      .wrap = false;
  // The banner and its canvas are both switched off, so turning on the canvas alone doesn't show
  // the cloth. Constitutes gives the announcement the banner's handle.
  banner.SetActive(false);
  auto& place = canvas.add<BackupBannerPlace>();
  place.banner = banner.handle();
  place.skyY = 320;
  announcement.Constitutes = {banner.handle()};
  canvas.SetActive(false);
  return canvas.handle();
}

}  // namespace sl
