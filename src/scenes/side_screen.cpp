/*
 * Builds a screen's frame in separate steps that the caller joins up. The canvas returned by
 * `SideScreenCanvas` is the parent for the heading, and the caller's controller receives the offer
 * panels. One `leave` handler can serve both the back button and the back key.
 */
#include "scenes/side_screen.h"

#include <utility>

#include "campaign/escape_back.h"
#include "platform/render/camera.h"
#include "scenes/offer_panels_ui.h"
#include "scenes/sound_controls.h"
#include "scenes/transition_templates.h"
#include "scenes/ui_build.h"

namespace sl {

void SideScreenCamera(eng::World& w) {
  SimpleTransition(w);
  eng::GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.add<eng::Camera>().background = eng::Color::rgb(0x5E3B1B);
  AddEars(cam);
  AddMenuMusic(w);
}

eng::GameObject& SideScreenCanvas(eng::World& w, const std::string& name) {
  eng::GameObject& screen = ui::Canvas(w, name, 0);
  eng::GameObject& backdrop = w.create("backdrop", &screen);
  eng::RectTransform::stretch(backdrop);
  backdrop.add<eng::Image>("background/map.svg");
  eng::GameObject& shade = w.create("shade", &screen);
  eng::RectTransform::stretch(shade);
  shade.add<eng::Image>("", eng::Color::rgb(0x1E1A24, 120));
  return screen;
}

// `prefix` goes only into object names, while `title` is the text shown. `leave` runs directly on
// a click, so any button sound has to be part of it.
void SideScreenHeading(eng::GameObject& screen, const std::string& prefix, const std::string& title,
                       const std::function<void()>& leave) {
  ui::IconButton(screen, "back", "ui/icons/back.svg", {0, 0}, {120, 120}, {24, 24}, leave);
  eng::GameObject& banner = ui::Node(screen, prefix + " banner", {0.5f, 0}, {520, 110}, {0, 20});
  banner.add<eng::Panel>().border_scale = 0.7f;
  ui::Text(banner, prefix + " title", title, {0.5f, 0.5f}, {480, 100}, {0, 0}, 60);
}

void SideScreenBackKey(eng::World& w, eng::GameObject& controller, std::function<void()> leave) {
  // The panels must exist before the key is given its list of them. `leave` is taken by value and
  // moved into the key, which keeps it after this call returns.
  OfferPanels offers = BuildMenuOfferPanels(w, controller);
  auto& key = w.create("Back Key").add<EscapeBack>();
  AddOfferPanelsToBackKey(w, offers, key.panels);
  key.screenBack = std::move(leave);
}

}  // namespace sl
