/*
 * Builds the menu's front screens: the title, the main buttons, the two campaign cards, the
 * difficulty panel and the way back. A card's button sets the game mode, a difficulty row calls
 * its PauseUntilClose operation, and "To the map" picks the argument for LoadMap from the mode in
 * force at that tap. The title and the main buttons start visible, while the cards, the difficulty
 * panel and the back button start hidden. Which of them is on show is decided elsewhere, through
 * the handles returned here.
 */
#include "scenes/menu_front.h"

#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "platform/ui/line_layout.h"
#include "scenes/daily_reward_panel.h"
#include "scenes/menu_panels.h"
#include "scenes/scores_window.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;
using eng::Vec2;

// A shadowed title, readable over the sky.
void ShadowedTitle(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, float px,
                   float width) {
  // The shadow is a second text, 6 to the right and 6 down, made first so that the white one
  // covers it. The box is 1.4 times the letter size: 150 px letters get 210.
  ui::Text(parent, name + " shadow", text, {0.5f, 0}, {width, px * 1.4f}, {position.x + 6, position.y + 6}, px,
           eng::Color::rgb(0x1E1A24, 150));
  ui::Text(parent, name, text, {0.5f, 0}, {width, px * 1.4f}, position, px, eng::Color::rgb(0xFFFFFF));
}

// A campaign to choose, with its progress.
ObjectHandle CampaignCard(GameObject& canvas, const MenuActions& actions, const std::string& name,
                          const std::string& title, const std::string& text, float x, const std::string& mode,
                          ObjectHandle& picture) {
  // The cards are 640 wide with centres at -350 and 350, so their inner edges stand at -30 and 30.
  GameObject& c = ui::Node(canvas, name + " card", {0.5f, 0.5f}, {640, 600}, {x, 60});
  c.add<eng::Panel>();
  ui::Text(c, name + " card title", title, {0.5f, 0}, {560, 100}, {0, 40}, 76);
  // Sized so the longer card's text ends above "Progress" at every shape.
  ui::Note(c, name + " card text", text, {560, 140}, {0, 145}, 32);
  ui::Text(c, name + " progress label", "Progress", {0.5f, 0}, {540, 50}, {0, 296}, 34, ui::kInk, false);
  eng::Image& p = ui::Picture(c, name + " progress", "ui/progress_0.svg", {0.5f, 0}, {540, 82}, {0, 344});
  // The second result, next to the returned card: the caller's handle to the progress picture,
  // which starts on the art for no progress.
  picture = p.object().handle();
  // `mode` is captured by value because the callers pass temporary strings that are gone long
  // before a tap. The mode is set first, so that IntenseCanvas already runs under the chosen
  // campaign.
  ui::TextButton(c, name + " mode", "Choose", {0.5f, 1}, {380, 120}, {0, -36}, actions.menu([mode](OpenAndClose& m) {
                   m.setGameMode(mode);
                   m.IntenseCanvas();
                 }));
  c.SetActive(false);
  return c.handle();
}

struct DifficultyChoice {
  const char* name;
  const char* text;
  const char* medal;
  void (PauseUntilClose::*op)();
};
// The order here is the order of the rows down the panel and, by index, of the highlights that
// BuildDifficultyPanel returns.
constexpr DifficultyChoice kDifficultyChoices[3] = {
    {"normal", "Normal", "ui/medal_bronze.svg", &PauseUntilClose::NormalDifficulty},
    {"hard", "Hard", "ui/medal_silver.svg", &PauseUntilClose::HardDifficulty},
    {"insane", "Insane", "ui/medal_gold.svg", &PauseUntilClose::InsaneDifficulty}};

// One difficulty: its button and medal, and the highlight shown while it is chosen.
ObjectHandle DifficultyRow(GameObject& panel, const MenuActions& actions, const DifficultyChoice& choice, float y) {
  const std::string name = choice.name;
  // Made before the button so that it lies behind it. It starts 6 above the button and is 128 high
  // against 116, so 6 shows above and below, and 100 on either side.
  GameObject& lit = ui::Node(panel, name + " highlight", {0.5f, 0}, {600, 128}, {0, y - 6});
  lit.add<eng::Image>("", eng::Color::rgb(0xFFE08A));
  ui::Node(lit, name + " edge", {0.5f, 1}, {600, 8}, {0, 0}).add<eng::Image>("", eng::Color::rgb(0xC98F1A));
  ui::Picture(lit, name + " chosen", "ui/icons/star.svg", {0, 0.5f}, {80, 80}, {8, 0});
  // Every row starts unlit; the chosen one is lit later through the returned handle.
  lit.SetActive(false);
  ui::TextButton(panel, name, choice.text, {0.5f, 0}, {400, 116}, {0, y}, actions.difficulty(choice.op));
  // Ten down centres the 96-high medal on the 116-high button.
  ui::Picture(panel, name + " medal", choice.medal, {0.5f, 0}, {96, 96}, {300, y + 10});
  return lit.handle();
}

}  // namespace

ObjectHandle BuildMenuTitle(GameObject& canvas) {
  // As wide as the words, so the corner buttons stay clear at 4:3.
  GameObject& stick = ui::Node(canvas, "title", {0.5f, 0}, {1100, 330}, {0, 40});
  ShadowedTitle(stick, "title text", "SIEGELINE", {0, 20}, 150, 1000);
  // On a dark band: the clouds behind the line are as white as its letters.
  GameObject& band = ui::Node(stick, "title line band", {0.5f, 0}, {1080, 76}, {0, 244});
  // The band runs from 244 to 320. The line's box starts at 248 and is 48 x 1.4 = 67.2 high, so it
  // ends at 315.2, still on the band; move the two together.
  band.add<eng::Image>("", eng::Color::rgb(0x1E1A24, 120));
  ShadowedTitle(stick, "title line", "Hold your tower. Bring theirs down.", {0, 248}, 48, 1060);
  return stick.handle();
}

ObjectHandle BuildMainButtons(GameObject& canvas, const MenuActions& actions) {
  eng::World& w = actions.world();
  GameObject& main = ui::Node(canvas, "main buttons", {0.5f, 0.5f}, {560, 560}, {0, 130});
  auto& play = ui::TextButton(main, "play", "Play", {0.5f, 0}, {500, 150}, {0, 0},
                              actions.menu([](OpenAndClose& m) { m.Mode(); }));
  play.text_size = 68;
  play.icon = "ui/icons/play.svg";
  // Play ends at 150. From 180 in steps of 130 the third button starts at 440 and ends at 550,
  // inside the 560 of the parent.
  eng::LineLayout column = eng::LineLayout::Column({0, 180}, 130);
  const Vec2 size{440, 110};
  ui::TextButton(main, "options", "Options", {0.5f, 0}, size, column.next(),
                 actions.menu([](OpenAndClose& m) { m.OpenOptions(); }));
  ui::TextButton(main, "credits", "Credits", {0.5f, 0}, size, column.next(),
                 actions.menu([](OpenAndClose& m) { m.Credits(); }));
  ui::TextButton(main, "quit", "Quit", {0.5f, 0}, size, column.next(), actions.menu([](OpenAndClose& m) { m.Quit(); }));
  AddDailyRewardPanel(w, main);
  // Best times and leaderboards, in the screen's corner at every shape (beside the
  // title it floated in the sky on wide screens).
  ui::IconButton(canvas, "leaderboards", "ui/icons/star.svg", {1, 0}, {120, 120}, {-24, 24},
                 actions.menu([&w](OpenAndClose&) { OpenScores(w); }));
  // The leaderboards button hangs on the canvas and not on `main`, so hiding the returned object
  // leaves it on the screen.
  return main.handle();
}

CampaignCards BuildCampaignCards(GameObject& canvas, const MenuActions& actions) {
  CampaignCards cards;
  cards.normal = CampaignCard(canvas, actions, "normal", "Normal",
                              "The campaign of thirteen battles against the red keep.", -350,
                              std::string(keys::kNormalMode), cards.normalProgress);
  cards.insane = CampaignCard(canvas, actions, "insane", "Insane",
                              "A second campaign with its own coins and upgrades. Towers fall twice as fast.", 350,
                              std::string(keys::kInsaneMode), cards.insaneProgress);
  return cards;
}

DifficultyPanel BuildDifficultyPanel(GameObject& canvas, const MenuActions& actions) {
  eng::World& w = actions.world();
  GameObject& mode = ui::Node(canvas, "difficulty", {0.5f, 0.5f}, {860, 800}, {0, 60});
  mode.add<eng::Panel>();
  ui::Text(mode, "difficulty title", "Difficulty", {0.5f, 0}, {760, 100}, {0, 36}, 76);
  ObjectHandle highlights[3];
  eng::LineLayout column = eng::LineLayout::Column({0, 150}, 136);
  // Rows start at 150, 286 and 422. The last highlight ends at 422 - 6 + 128 = 544, which keeps it
  // clear of the note at 560.
  for (int i = 0; i < 3; ++i) highlights[i] = DifficultyRow(mode, actions, kDifficultyChoices[i], column.next().y);
  ui::Note(mode, "difficulty note", "Harder battles win finer medals.", {720, 56}, {0, 560}, 36);
  // Clear of the note above and of the frame below.
  ui::TextButton(mode, "map", "To the map", {0.5f, 1}, {440, 116}, {0, -50}, actions.menu([&w](OpenAndClose& m) {
                   // The insane campaign's towers stand half as long.
                   auto* p = w.service<PrefsStore>();
                   // Looked up at the tap, because the campaign is chosen after this panel is
                   // built. Any mode but insane gives 1, and so does a missing PrefsStore.
                   m.LoadMap(p && GameMode(*p) == keys::kInsaneMode ? 2 : 1);
                 }));
  mode.SetActive(false);
  // Filled by position: the panel first, then the highlights for normal, hard and insane.
  // Reordering the table or the struct's fields would light the wrong row.
  return {mode.handle(), highlights[0], highlights[1], highlights[2]};
}

ObjectHandle BuildBackToMain(GameObject& canvas, const MenuActions& actions) {
  auto& to_main = ui::IconButton(canvas, "back", "ui/icons/back.svg", {0, 0}, {130, 130}, {30, 30},
                                 actions.menu([](OpenAndClose& m) { m.Main(); }));
  // Hidden at first, since the menu opens with the main buttons showing and there is nothing to go
  // back from.
  to_main.object().SetActive(false);
  return to_main.object().handle();
}

}  // namespace sl
