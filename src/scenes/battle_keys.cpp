#include "scenes/battle_keys.h"

#include "battle/deploy_keys.h"
#include "battle/defender_spawner.h"
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/key_shortcut.h"
#include "scenes/battle_screen.h"

namespace sl {

namespace {

using eng::Key;

struct ButtonKey {
  const char* button;
  Key key;
  Key pad = Key::Other;
  const char* pad_label = "";
  bool presses = true;
  float corner_x = 0;  // the plate's corner: left, or right where a mark holds the left
};

constexpr ButtonKey kBattleButtonKeys[] = {
    {"swordsman", Key::Digit1},
    {"bowman", Key::Digit2},
    {"shieldman", Key::Digit3},
    {"attack", Key::Q, Key::PadX},
    {"defend", Key::W, Key::PadY},
    {"organised attack", Key::E, Key::PadA},
    {"dragon", Key::A, Key::Left, "", true, 1},
    {"fireball", Key::S, Key::Right, "", true, 1},
    {"arrow rain", Key::D, Key::PadLeftStick, "", true, 1},
    // The right stick points the legions out: up, right, down, left.
    {"sword legion", Key::F, Key::PadRightUp, "", true, 1},
    {"bow legion", Key::G, Key::PadRightRight, "", true, 1},
    {"shield legion", Key::H, Key::PadRightDown, "", true, 1},
    {"mixed legion", Key::J, Key::PadRightLeft, "", true, 1},
    {"zoom", Key::Z, Key::PadRightStick},
    {"double speed", Key::X},
    {"double income", Key::C},
    {"pause", Key::P, Key::Other, "Start"},
    // Space throws by itself (the fireball reads it): the hint only names it.
    {"throw", Key::Space, Key::PadBack, "", false},
};

// The canvases the battle plays by its own keys: the arrows and Enter are the
// column's there, not a focus's. Its panels (pause, end, shops) take the focus.
constexpr const char* kBattleOwnKeyCanvases[] = {"HUD", "shooting panel", "backup announcement", "shop drawer"};

// Where the keys deploy, pointing at the field from the column.
eng::ObjectHandle DeployMarker(eng::World& w) {
  eng::GameObject& marker = w.create("deploy marker");
  auto& sprite = marker.add<eng::Sprite>("ui/icons/play.svg", eng::Vec2{0.55f, 0.55f}, eng::Vec2{1.0f, 0.5f});
  sprite.layer = 40;
  marker.transform().set_local_position({DefenderSpawner::kColumnX, DeployKeys::HeightAt(DeployKeys::kHeights / 2), 0});
  marker.SetActive(false);
  return marker.handle();
}

constexpr ControlLine kControlLines[] = {
    {"1 2 3", "LB RB", "pick swordsman, bowman, shield-man"},
    {"Enter", "LT RT", "deploy the picked kind at the marker"},
    {"Up Down", "d-pad", "move the marker up or down the column"},
    {"Q W E", "X Y A", "attack, defend, organised attack"},
    {"A S D", "Left Right LS", "dragon, fireball, arrow rain"},
    {"F G H J", "right stick", "sword, bow, shield, mixed legions"},
    {"Space", "Back", "throw the fireball; Space: the gauge too"},
    {"Z", "RS", "zoom in or out"},
    {"X C", "", "double speed, double income"},
    {"P Esc", "Start B", "pause; back in the menus"},
    {"arrows Tab", "stick d-pad", "move the focus in menus and panels"},
    {"Enter Space", "A", "press the focused control"},
    {"F11", "", "full screen"},
};

}  // namespace

std::span<const ControlLine> ControlLines() { return kControlLines; }

void AddBattleKeys(eng::World& w, const BattleScreen& screen, eng::ObjectHandle column) {
  for (const char* name : kBattleOwnKeyCanvases)
    if (eng::GameObject* o = w.find_by_name(name))
      if (auto* c = o->get<eng::Canvas>()) c->keyboard_focus = false;
  std::vector<eng::Button*> buttons;
  w.for_each<eng::Button>([&](eng::Button& b) { buttons.push_back(&b); });
  for (eng::Button* b : buttons) {
    for (const ButtonKey& k : kBattleButtonKeys) {
      if (b->object().name() != k.button) continue;
      auto& shortcut = b->object().add<eng::KeyShortcut>(k.key, k.pad);
      shortcut.pad_label = k.pad_label;
      shortcut.presses = k.presses;
      shortcut.corner = {k.corner_x, 0};
    }
  }
  if (eng::GameObject* c = w.get(column)) {
    auto& keys = c->add<DeployKeys>();
    keys.unitButtons = screen.units.buttons;
    keys.marker = DeployMarker(w);
  }
}

}  // namespace sl
