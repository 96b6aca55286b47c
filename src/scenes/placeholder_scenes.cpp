/*
 * Builds two simple screens, shop and upgrades, that share one layout and differ in title, icon
 * and way back. Each builder first creates a controller object with the component that loads the
 * next scene, then passes Screen a callback that looks this component up and calls it.
 */
#include "scenes/placeholder_scenes.h"

#include <functional>
#include <string>

#include "audio/game_clips.h"
#include "campaign/backandmoney.h"
#include "campaign/escape_back.h"
#include "campaign/textswitch.h"
#include "platform/render/camera.h"
#include "scenes/menu_panels.h"
#include "scenes/transition_templates.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;

// The screen itself; `back` leads to the map.
void Screen(eng::World& w, const std::string& title, const std::string& icon, const std::function<void()>& back) {
  SimpleTransition(w);
  GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.add<eng::Camera>().background = eng::Color::rgb(0x5E3B1B);
  GameObject& canvas = ui::Canvas(w, title, 0);
  GameObject& backdrop = w.create("backdrop", &canvas);
  eng::RectTransform::stretch(backdrop);
  backdrop.add<eng::Image>("background/map.svg");
  GameObject& shade = w.create("shade", &canvas);
  // The shade is created after the backdrop and before the window, so it tints the map picture and
  // leaves the window clear.
  eng::RectTransform::stretch(shade);
  shade.add<eng::Image>("", eng::Color::rgb(0x1E1A24, 120));
  GameObject& frame = ui::Node(canvas, title + " window", {0.5f, 0.5f}, {900, 640});
  frame.add<eng::Panel>();
  ui::Text(frame, title + " title", title, {0.5f, 0}, {780, 110}, {0, 40}, 80);
  ui::Picture(frame, title + " icon", icon, {0.5f, 0}, {180, 180}, {0, 170});
  ui::Note(frame, title + " note", "Opens here soon.", {760, 70}, {0, 370}, 44);
  ui::TextButton(frame, "back", "Back to the map", {0.5f, 1}, {480, 120}, {0, -40}, back);
  // The back key gets the same callback as the button, so both ways out behave alike.
  auto& key = w.create("Back Key").add<EscapeBack>();
  key.screenBack = back;
}

}  // namespace

void BuildShopPlaceholder(eng::World& w) {
  GameObject& controller = w.create("Shop Controller");
  auto& b = controller.add<Backandmoney>();
  b.button = std::string(clip::kButton);
  eng::ObjectHandle h = controller.handle();
  // The callback keeps a handle rather than a reference and looks the controller up when called;
  // if the object is gone by then, it does nothing.
  Screen(w, "Shop", "ui/icons/gem.svg", [&w, h] {
    GameObject* o = w.get(h);
    if (auto* c = o ? o->get<Backandmoney>() : nullptr) {
      c->PlayButtonSound();
      c->LoadMap();
    }
  });
}

void BuildUpgradesPlaceholder(eng::World& w) {
  GameObject& controller = w.create("Upgrade Controller");
  controller.add<Textswitch>();
  eng::ObjectHandle h = controller.handle();
  // Unlike the shop's callback, this one plays no sound itself and just asks Textswitch to load.
  Screen(w, "Upgrades", "ui/icons/sword.svg", [&w, h] {
    GameObject* o = w.get(h);
    if (auto* c = o ? o->get<Textswitch>() : nullptr) c->LoadMenu();
  });
}

}  // namespace sl
