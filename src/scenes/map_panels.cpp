/*
 * Builds the map's settings, credits and erase panels and wires their buttons to Levelmanager and
 * Flagposition through MapActions. The three windows come first and their roots go into MapPanels,
 * because the settings content needs the erase root's handle for one of its buttons. The contents
 * are filled in next, and at the end the roots move behind all other children of the screen and
 * are hidden. The returned handles tell the scene which panels, slider and icon to give each
 * Levelmanager.
 */
#include "scenes/map_panels.h"

#include "audio/volumecontroller.h"
#include "platform/ui/line_layout.h"
#include "scenes/menu_panels.h"
#include "scenes/sound_controls.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;

// The volume row: the sound button that mutes and unmutes, and the volume slider.
void VolumeRow(GameObject& settings, const MapActions& actions, MapPanels& panels) {
  eng::World& w = actions.world();
  // Of the row's 640, the slider takes 480 at the right and the button 110 at the left, which
  // leaves 50 between them.
  GameObject& row = ui::Node(settings, "volume row", {0.5f, 0}, {640, 110}, {0, 150});
  GameObject& slider_object = ui::Node(row, "volume", {1, 0.5f}, {480, 40});
  auto& slider = slider_object.add<eng::Slider>();
  slider.value = 0.5f;
  slider_object.add<Volumecontroller>();
  SoundControls(settings, {0.5f, 0}, {0, 285});
  auto& sound = ui::IconButton(row, "sound", "ui/icons/sound.svg", {0, 0.5f}, {110, 110}, {}, {});
  eng::Image& muted = ui::Picture(sound.object(), "muted", "ui/icons/sound_off.svg", {0.5f, 0.5f}, {84, 84});
  muted.object().SetActive(false);
  const ObjectHandle mute = muted.object().handle();
  // The icon's own active flag is the mute state read here: shown means this tap unmutes, hidden
  // or gone means it mutes. The tap does not switch the icon itself; the same handle goes out in
  // panels.mute.
  sound.on_click = actions.panel([&w, mute](Levelmanager& l) {
    GameObject* m = w.get(mute);
    if (m && m->active_self())
      l.Unmute();
    else
      l.Muted();
  });
  panels.slider = slider_object.handle();
  panels.mute = mute;
}

void SettingsContent(GameObject& settings, const MapActions& actions, MapPanels& panels) {
  ui::IconButton(settings, "close settings", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 actions.panel([](Levelmanager& l) { l.HideSettingsMenu(); }));
  VolumeRow(settings, actions, panels);
  eng::LineLayout column = eng::LineLayout::Column({0, 555}, 130);
  const eng::Vec2 size{460, 110};
  ui::TextButton(settings, "map credits button", "Credits", {0.5f, 0}, size, column.next(),
                 actions.panel([](Levelmanager& l) { l.OpenCredits(); }));
  // Filled in by BuildMapPanels before this runs. The button captures a copy, since `panels` is a
  // local of the caller and does not outlive the build.
  const ObjectHandle sure = panels.erase;
  ui::TextButton(settings, "erase progress", "Erase progress", {0.5f, 0}, size, column.next(),
                 actions.panel([sure](Levelmanager& l) { l.UsureMenu(sure); }));
  ui::TextButton(settings, "quit", "Quit game", {0.5f, 0}, size, column.next(),
                 actions.click([](Flagposition& m) { m.QuitGame(); }));
}

void CreditsContent(GameObject& credits, const MapActions& actions) {
  ui::Note(credits, "map credits text", "Siegeline\n\nDesign, code, art and sound made for this game.", {760, 220},
           {0, 150}, 40);
  ui::IconButton(credits, "close map credits", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 actions.panel([](Levelmanager& l) { l.CloseCredits(); }));
}

void EraseContent(GameObject& sure, const MapActions& actions, ObjectHandle sure_root) {
  eng::World& w = actions.world();
  ui::Note(sure, "erase note", "The levels and medals, coins, upgrades and items of this campaign will be lost.",
           {760, 150}, {0, 150}, 40);
  eng::LineLayout row = eng::LineLayout::CentredRow(2, 360, -40);
  eng::Button& erase = ui::TextButton(sure, "erase", "Erase", {0.5f, 1}, {300, 116}, row.next(),
                                      [&w, spot = actions.panel_spot(), fh = actions.flag(), sure_root] {
                                        // Two components take part, so this is written out instead
                                        // of using actions.panel or actions.click, which each
                                        // serve one. Each is looked up by itself, and a missing
                                        // one does not stop the other's half of the erase.
                                        if (auto* l = w.get<Levelmanager>(spot)) l->LooseProgress(sure_root);
                                        if (auto* m = w.get<Flagposition>(fh)) {
                                          m->PlayButtonSound();
                                          m->LooseProg();
                                        }
                                      });
  ui::MarkDangerous(erase);
  ui::TextButton(sure, "keep", "Keep", {0.5f, 1}, {300, 116}, row.next(),
                 actions.panel([sure_root](Levelmanager& l) { l.HidesureMenu(sure_root); }));
}

}  // namespace

MapPanels BuildMapPanels(GameObject& screen, const MapActions& actions) {
  GameObject& settings = ui::MenuPanel(screen, "settings", "Settings", {860, 960});
  GameObject& credits = ui::MenuPanel(screen, "map credits", "Credits", {900, 560});
  // Wide enough for its title on one line.
  GameObject& sure = ui::MenuPanel(screen, "erase", "Erase this campaign?", {1180, 560});
  MapPanels panels;
  // MenuPanel gives back the inner window, where the content goes; its parent is the root that has
  // to be shown and hidden.
  panels.settings = settings.parent()->handle();
  panels.credits = credits.parent()->handle();
  panels.erase = sure.parent()->handle();
  // Beside the back button: the top right corner is the final castle's.
  ui::IconButton(screen, "settings", "ui/icons/settings.svg", {0, 0}, {120, 120}, {168, 24},
                 actions.panel([](Levelmanager& l) { l.ShowSettingsMenu(); }));
  SettingsContent(settings, actions, panels);
  CreditsContent(credits, actions);
  EraseContent(sure, actions, panels.erase);
  // Over everything of the screen, the settings button too.
  for (GameObject* root : {settings.parent(), credits.parent(), sure.parent()}) {
    // The roots are appended in loop order, so the erase panel ends up last and lies over the
    // settings panel whose button opens it.
    root->set_parent(nullptr, false);  // to the end of the screen's children
    root->set_parent(&screen, false);
    root->SetActive(false);
  }
  return panels;
}

}  // namespace sl
