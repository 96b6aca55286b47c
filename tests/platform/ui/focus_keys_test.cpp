/*
 * Checks how keys move a focus ring over the controls on screen, press the focused one, and change
 * the key names shown beside buttons and labels. A test builds controls on a canvas, sends keys
 * one frame at a time, then reads the focused object's name and the list of clicks. The ring and
 * the hints depend on which input was used last: a key brings them up, a tap hides them, and a
 * controller changes the names. An open modal panel confines both focus and shortcuts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/key_hint.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace {

using eng::Key;
using eng::Vec2;
using uitest::element;

struct FocusKeys : testing::Test {
  eng::World w;
  uitest::Pointer pointer{w};
  std::vector<std::string> clicks;
  eng::GameObject& screen = uitest::canvas(w);

  // The name serves as object name, caption and click record. The click handler keeps the bare
  // pointer, so pass a string literal or something else that outlives the button.
  eng::Button& button(eng::GameObject& parent, const char* name, Vec2 at) {
    return element<eng::Button>(w, parent, name, at, {200, 100}, name, [this, name] { clicks.push_back(name); });
  }
  // Sets from_pad on every call, so a plain key after a controller one counts as the keyboard
  // again.
  void key(Key k, bool pad = false) {
    w.input().keys_down.push_back(k);
    w.input().from_pad = pad;
    w.frame();
  }
  // An empty name means the focus handle leads to no object, which is how a hidden ring reads
  // here.
  std::string focused() {
    const eng::GameObject* o = w.get(eng::ui::UiSystem::of(w).focused());
    return o ? o->name() : "";
  }
  // Where each Tab lands, from the current focus.
  std::vector<std::string> tabs(int n, Key k = Key::Tab) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      key(k);
      out.push_back(focused());
    }
    return out;
  }
};

TEST_F(FocusKeys, TabAndArrowsReadRowsLeftToRightAndWrap) {
  // Built out of order, and the second of the top row a little lower: rows still read.
  button(screen, "bottom", {100, 400});
  // 30 lower than "top left" but 100 tall, so the two overlap and count as one row, read by x.
  button(screen, "top right", {500, 130});
  button(screen, "top left", {100, 100});
  auto& meter = element<eng::Slider>(w, screen, "meter", {100, 700}, {300, 30});
  meter.meter = true;  // shows a value, takes no focus
  element<eng::Slider>(w, screen, "volume", {500, 400}, {300, 60});

  EXPECT_EQ(focused(), "") << "no ring before a key";
  // The first Tab shows the ring on the first control, and the fifth wraps from the last back to
  // it.
  EXPECT_EQ(tabs(5), (std::vector<std::string>{"top left", "top right", "bottom", "volume", "top left"}));
  EXPECT_EQ(tabs(2, Key::BackTab), (std::vector<std::string>{"volume", "bottom"}));
  // Down steps forward and Up steps back in the same reading order as Tab: from "bottom" to
  // "volume" beside it, not to something lower.
  EXPECT_EQ(tabs(1, Key::Down), (std::vector<std::string>{"volume"}));
  EXPECT_EQ(tabs(1, Key::Up), (std::vector<std::string>{"bottom"}));
  EXPECT_TRUE(clicks.empty()) << "moving presses nothing";
}

TEST_F(FocusKeys, EnterSpaceAndAPressTheFocusedControlAndSlidersStep) {
  button(screen, "play", {100, 100});
  auto& volume = element<eng::Slider>(w, screen, "volume", {100, 300}, {300, 60});
  volume.value = 0.5f;
  key(Key::Enter);  // shows the ring on the first control only
  EXPECT_EQ(focused(), "play");
  EXPECT_TRUE(clicks.empty());
  key(Key::Enter);
  key(Key::Space);
  key(Key::PadA, true);
  EXPECT_EQ(clicks, (std::vector<std::string>{"play", "play", "play"}));

  key(Key::Tab);
  // One step is 0.1: 0.5 goes to 0.6, then two steps left give 0.4. The focus stays on the slider,
  // as these keys change its value instead of moving on.
  key(Key::Right);
  EXPECT_FLOAT_EQ(volume.value, 0.6f) << "left and right step a focused slider";
  key(Key::Left);
  key(Key::Left);
  EXPECT_FLOAT_EQ(volume.value, 0.4f);
  EXPECT_EQ(focused(), "volume");
}

TEST_F(FocusKeys, ATapHidesTheRingAndTheNextKeyOnlyShowsItAgain) {
  button(screen, "first", {100, 100});
  button(screen, "second", {400, 100});
  tabs(2);
  ASSERT_EQ(focused(), "second");
  pointer.tap({1500, 900});  // on nothing
  EXPECT_EQ(focused(), "");
  EXPECT_FALSE(eng::ui::UiSystem::of(w).keys_in_use());
  // The hidden ring remembers its place, so this Enter is spent on showing it at "second" and does
  // not click.
  key(Key::Enter);
  EXPECT_EQ(focused(), "second") << "back where it was";
  EXPECT_TRUE(clicks.empty()) << "a hidden ring presses nothing";
}

TEST_F(FocusKeys, AnOpenPanelKeepsTheFocusInsideAndLetsItGoWhenClosed) {
  button(screen, "under", {100, 100});
  eng::GameObject& panel = uitest::canvas(w, 10, "panel");
  // Modal is what confines the focus: "under" is skipped and Tab wraps between the panel's two
  // buttons.
  panel.get<eng::Canvas>()->modal = true;
  button(panel, "ok", {600, 500});
  button(panel, "cancel", {900, 500});
  EXPECT_EQ(tabs(3), (std::vector<std::string>{"ok", "cancel", "ok"}));
  key(Key::Enter);
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
  panel.SetActive(false);
  // The focused "cancel" or "ok" is now inactive, so the next Tab has to find a control on the
  // screen below.
  EXPECT_EQ(tabs(1), (std::vector<std::string>{"under"}));
}

TEST_F(FocusKeys, AChainIsWalkedInItsOwnOrderWhereItsFirstControlReads) {
  // A road winding up and down the screen, between a top bar and a button below.
  button(screen, "back", {100, 50});
  const struct { const char* name; Vec2 at; } road[] = {{"road 1", {100, 700}}, {"road 2", {400, 300}},
                                                         {"road 3", {700, 600}}, {"road 4", {1000, 250}}};
  // Orders 1 to 4 tie the road together. By position alone "road 2" at y 300 would come before
  // "road 1" at y 700; the chain is entered where "road 1" reads, after "back" and before "play".
  for (int i = 0; i < 4; ++i) button(screen, road[i].name, road[i].at).focus_order = i + 1;
  button(screen, "play", {1200, 900});
  EXPECT_EQ(tabs(7), (std::vector<std::string>{"back", "road 1", "road 2", "road 3", "road 4", "play", "back"}));
}

TEST_F(FocusKeys, AScreenThatPlaysByItsOwnKeysTakesNoFocus) {
  button(screen, "attack", {100, 100});
  // Turned off for the whole canvas, so Tab finds nothing to focus and Enter has nothing to press.
  screen.get<eng::Canvas>()->keyboard_focus = false;
  key(Key::Tab);
  key(Key::Enter);
  EXPECT_EQ(focused(), "");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusKeys, AShortcutPressesItsButtonUnlessAPanelCoversIt) {
  eng::Button& attack = button(screen, "attack", {100, 100});
  auto& q = attack.object().add<eng::KeyShortcut>(Key::Q, Key::PadX);
  eng::Button& pause = button(screen, "pause", {400, 100});
  auto& p = pause.object().add<eng::KeyShortcut>(Key::Escape);
  // The shortcut then serves as a hint alone: Escape below adds no click for "pause", yet its
  // label is still shown.
  p.presses = false;  // something else reads Escape
  // No controller key was given for this one, so the name to show has to be set by hand.
  p.pad_label = "Start";

  EXPECT_EQ(q.shown_label(), "") << "hidden until a key is used";
  key(Key::Q);
  key(Key::X);  // X on the keyboard is not the controller's X
  key(Key::Escape);
  EXPECT_EQ(clicks, (std::vector<std::string>{"attack"}));
  EXPECT_EQ(q.shown_label(), "Q");
  key(Key::PadX, true);
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_EQ(q.shown_label(), "X") << "the controller's names once it is used";
  EXPECT_EQ(p.shown_label(), "Start");

  // The panel holds no controls, yet being modal is enough to keep Q from the button under it.
  eng::GameObject& panel = uitest::canvas(w, 10, "panel");
  panel.get<eng::Canvas>()->modal = true;
  key(Key::Q);
  EXPECT_EQ(clicks.size(), 2u) << "covered by the open panel";
  EXPECT_TRUE(eng::ui::UiSystem::of(w).covered(w));
  panel.SetActive(false);
  pointer.tap({1500, 900});
  EXPECT_EQ(q.shown_label(), "") << "a tap hides the hints";
}

TEST_F(FocusKeys, ALabelNamesItsKeyOnlyWhileAKeyboardIsInUse) {
  auto& label = element<eng::Label>(w, screen, "gauge label", {100, 100}, {300, 40});
  // The hint writes the label's text itself, adding the key in brackets to the words given here,
  // so the label is created without any.
  label.object().add<eng::KeyHint>("Deploy rate", Key::Space);
  w.frame();
  EXPECT_EQ(label.text, "Deploy rate") << "a finger has no Space";
  key(Key::Tab);
  EXPECT_EQ(label.text, "Deploy rate (Space)");
  key(Key::PadA, true);
  EXPECT_EQ(label.text, "Deploy rate") << "nor has a controller";
  key(Key::Tab);
  pointer.tap({1500, 900});
  EXPECT_EQ(label.text, "Deploy rate");
}

}  // namespace
