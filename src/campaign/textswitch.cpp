/*
 * Copies the balances from PrefsStore into the window's labels each frame, and turns button calls
 * into panel switches, a quit request or a scene change. Labels are picked by index from texts, so
 * a shorter list just leaves the later ones unwritten. LoadMenu looks the cover up by tag itself
 * and does not use the handles kept by Start.
 */
#include "campaign/textswitch.h"

#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/scene_index.h"
#include "base/tags.h"
#include "campaign/panel_toggle.h"
#include "campaign/transition_state.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace sl {

namespace {
eng::Label* LabelOf(eng::World& w, eng::ObjectHandle h) {
  eng::GameObject* o = w.get(h);
  return o ? o->get<eng::Label>() : nullptr;
}

// Passes over a missing label and assigns only a changed text, since this runs each frame.
void Write(eng::Label* label, std::string text) {
  if (label && label->text != text) label->text = std::move(text);
}
}  // namespace

void Textswitch::Start() {
  if (eng::GameObject* simple = world().find_with_tag(tags::kSimpleTransition)) {
    transistor = simple->handle();
    animator2 = simple->handle();
  }
}

void Textswitch::Update() {
  DisplayMax();
  auto* prefs = world().service<PrefsStore>();
  if (texts.empty() || !prefs) return;
  // The key is built anew each frame from the store, so the balance follows a change of mode.
  if (texts.size() > 1) Write(LabelOf(world(), texts[1]), std::to_string(prefs->GetInt(ModeKey(*prefs, keys::kXp))));
  if (texts.size() > 2) Write(LabelOf(world(), texts[2]), std::to_string(prefs->GetInt(ModeKey(*prefs, keys::kCoins))));
}

void Textswitch::DisplayMax() {
  if (texts.empty()) return;
  eng::Label* price = texts.size() > 3 ? LabelOf(world(), texts[3]) : nullptr;
  // "Max" in the coin price gives "Max" here; "250", or no such label, gives "1".
  Write(LabelOf(world(), texts[0]), price && price->text == "Max" ? "Max" : "1");
}

void Textswitch::LoadMenu() { StartSimpleTransition(world(), kMapScene); }
void Textswitch::QuitGame() { world().request_quit(); }
void Textswitch::OpenCanvas() { SetShown(world(), options, true); }
void Textswitch::CloseCanvas() { SetShown(world(), options, false); }
void Textswitch::OpenCredits() { SetShown(world(), credits, true); }
void Textswitch::CloseCredits() { SetShown(world(), credits, false); }
void Textswitch::SetSoonActive() { SetShown(world(), soon, true); }
void Textswitch::SetSoonInActive() { object().SetActive(false); }

}  // namespace sl
