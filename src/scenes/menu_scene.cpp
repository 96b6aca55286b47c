#include "scenes/menu_scene.h"

#include <functional>
#include <string>

#include "audio/game_clips.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "base/tags.h"
#include "campaign/escape_back.h"
#include "campaign/inactivate_auto.h"
#include "campaign/loose_progress_once.h"
#include "campaign/open_and_close.h"
#include "campaign/pause_until_close.h"
#include "campaign/storu_and_else.h"
#include "campaign/swipe_menu.h"
#include "campaign/test.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "scenes/daily_reward_panel.h"
#include "scenes/menu_panels.h"
#include "scenes/scenery.h"
#include "scenes/scores_window.h"
#include "scenes/sound_controls.h"
#include "scenes/transition_templates.h"
#include "scenes/ui_build.h"
#include "scores/bets_scores.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::ObjectHandle;
using eng::Vec2;

constexpr eng::Color kWhite = eng::Color::rgb(0xFFFFFF);

// A shadowed title, readable over the sky.
void Title(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, float px) {
  ui::Text(parent, name + " shadow", text, {0.5f, 0}, {1400, px * 1.4f}, {position.x + 6, position.y + 6}, px,
           eng::Color::rgb(0x1E1A24, 150));
  ui::Text(parent, name, text, {0.5f, 0}, {1400, px * 1.4f}, position, px, kWhite);
}

}  // namespace

void BuildMenuScene(eng::World& w) {
  SimpleTransition(w);
  GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.add<eng::Camera>().half_height = 5.4f;
  AddEars(cam);
  AddMenuMusic(w);

  auto* prefs = w.service<PrefsStore>();
  // The full reset belongs to a store that has never been played: made on any
  // other start it would wipe a campaign. A marker of any kind or value means the
  // player has played; so does a store with rows, even if none of them reads.
  const bool first_run = !prefs || (prefs->IsNewStore() && !prefs->HasKey(keys::kProgressLoss));
  if (first_run) w.create("First Run").add<LooseProgressOnce>();

  GameObject& controller = w.create("Menu Controller");
  auto& oc = controller.add<OpenAndClose>();
  auto& diff = controller.add<PauseUntilClose>();
  controller.add<Test>();
  auto& story = controller.add<StoruAndElse>();
  auto& back = controller.add<EscapeBack>();
  oc.button = std::string(clip::kButton);
  for (int i = 0; i < 14; ++i) oc.images.push_back("ui/progress_" + std::to_string(i) + ".svg");
  ObjectHandle ch = controller.handle();
  // Every button clicks, then does its one thing.
  auto menu = [&w, ch](std::function<void(OpenAndClose&)> op) {
    return [&w, ch, op] {
      if (auto* m = w.get<OpenAndClose>(ch)) {
        m->PlayButtonSound();
        op(*m);
      }
    };
  };
  auto difficulty = [&w, ch](void (PauseUntilClose::*op)()) {
    return [&w, ch, op] {
      if (auto* m = w.get<OpenAndClose>(ch)) m->PlayButtonSound();
      if (auto* d = w.get<PauseUntilClose>(ch)) (d->*op)();
    };
  };

  GameObject& canvas = ui::Canvas(w, "menu", 0);
  AddMenuScenery(w, cam);

  // The title.
  GameObject& stick = ui::Node(canvas, "title", {0.5f, 0}, {1400, 320}, {0, 40});
  Title(stick, "title text", "SIEGELINE", {0, 20}, 150);
  Title(stick, "title line", "Hold your tower. Bring theirs down.", {0, 215}, 48);

  // The main column, with the two small corner buttons.
  GameObject& main = ui::Node(canvas, "main buttons", {0.5f, 0.5f}, {560, 560}, {0, 130});
  auto& play = ui::TextButton(main, "play", "Play", {0.5f, 0}, {500, 150}, {0, 0}, menu([](OpenAndClose& m) { m.Mode(); }));
  play.text_size = 68;
  play.icon = "ui/icons/play.svg";
  ui::TextButton(main, "options", "Options", {0.5f, 0}, {440, 110}, {0, 180}, menu([](OpenAndClose& m) { m.OpenOptions(); }));
  ui::TextButton(main, "credits", "Credits", {0.5f, 0}, {440, 110}, {0, 310}, menu([](OpenAndClose& m) { m.Credits(); }));
  ui::TextButton(main, "quit", "Quit", {0.5f, 0}, {440, 110}, {0, 440}, menu([](OpenAndClose& m) { m.Quit(); }));
  AddDailyRewardPanel(w, main);
  // Best times and leaderboards.
  ui::IconButton(stick, "leaderboards", "ui/icons/star.svg", {1, 0}, {120, 120}, {0, 0},
                 menu([&w](OpenAndClose&) { OpenScores(w); }));

  // The choice of campaign: normal and insane, each with its progress.
  auto card = [&](const std::string& name, const std::string& title, const std::string& text, float x,
                  const std::string& mode, ObjectHandle& picture) {
    GameObject& c = ui::Node(canvas, name + " card", {0.5f, 0.5f}, {640, 600}, {x, 60});
    c.add<eng::Panel>();
    ui::Text(c, name + " card title", title, {0.5f, 0}, {560, 100}, {0, 40}, 76);
    ui::Note(c, name + " card text", text, {540, 170}, {0, 150}, 38);
    ui::Text(c, name + " progress label", "Progress", {0.5f, 0}, {540, 50}, {0, 296}, 34, ui::kInk, false);
    eng::Image& p = ui::Picture(c, name + " progress", "ui/progress_0.svg", {0.5f, 0}, {540, 82}, {0, 344});
    picture = p.object().handle();
    ui::TextButton(c, name + " mode", "Choose", {0.5f, 1}, {380, 120}, {0, -36}, menu([mode](OpenAndClose& m) {
                     m.setGameMode(mode);
                     m.IntenseCanvas();
                   }));
    c.SetActive(false);
    return c.handle();
  };
  oc.quest = card("normal", "Normal", "The campaign of thirteen battles against the red keep.", -350,
                  std::string(keys::kNormalMode), oc.normal);
  oc.discover = card("insane", "Insane", "A second campaign with its own coins and upgrades. Towers fall twice as fast.",
                     350, std::string(keys::kInsaneMode), oc.intense);

  // The difficulty panel, then on to the map.
  GameObject& mode = ui::Node(canvas, "difficulty", {0.5f, 0.5f}, {860, 760}, {0, 60});
  mode.add<eng::Panel>();
  ui::Text(mode, "difficulty title", "Difficulty", {0.5f, 0}, {760, 100}, {0, 36}, 76);
  struct Choice {
    const char* name;
    const char* text;
    const char* medal;
    void (PauseUntilClose::*op)();
    ObjectHandle* highlight;
  };
  Choice choices[] = {{"normal", "Normal", "ui/medal_bronze.svg", &PauseUntilClose::NormalDifficulty, &diff.normal},
                      {"hard", "Hard", "ui/medal_silver.svg", &PauseUntilClose::HardDifficulty, &diff.hard},
                      {"insane", "Insane", "ui/medal_gold.svg", &PauseUntilClose::InsaneDifficulty, &diff.insane}};
  for (int i = 0; i < 3; ++i) {
    float y = 150 + float(i) * 136;
    GameObject& lit = ui::Node(mode, std::string(choices[i].name) + " highlight", {0.5f, 0}, {600, 128}, {0, y - 6});
    lit.add<eng::Image>("", eng::Color::rgb(0xFFE08A));
    ui::Node(lit, std::string(choices[i].name) + " edge", {0.5f, 1}, {600, 8}, {0, 0}).add<eng::Image>("", eng::Color::rgb(0xC98F1A));
    ui::Picture(lit, std::string(choices[i].name) + " chosen", "ui/icons/star.svg", {0, 0.5f}, {80, 80}, {8, 0});
    lit.SetActive(false);
    *choices[i].highlight = lit.handle();
    ui::TextButton(mode, choices[i].name, choices[i].text, {0.5f, 0}, {400, 116}, {0, y}, difficulty(choices[i].op));
    ui::Picture(mode, std::string(choices[i].name) + " medal", choices[i].medal, {0.5f, 0}, {96, 96}, {300, y + 10});
  }
  ui::Note(mode, "difficulty note", "Harder battles win finer medals.", {720, 56}, {0, 560}, 36);
  ui::TextButton(mode, "map", "To the map", {0.5f, 1}, {440, 116}, {0, -30}, menu([&w](OpenAndClose& m) {
                   // The insane campaign's towers stand half as long.
                   auto* p = w.service<PrefsStore>();
                   m.LoadMap(p && GameMode(*p) == keys::kInsaneMode ? 2 : 1);
                 }));
  mode.SetActive(false);
  diff.inGame = false;
  diff.canvses = main.handle();
  diff.difficultyCanv = mode.handle();

  auto& to_main = ui::IconButton(canvas, "back", "ui/icons/back.svg", {0, 0}, {130, 130}, {30, 30},
                                 menu([](OpenAndClose& m) { m.Main(); }));
  to_main.object().SetActive(false);

  // Options and the erase of the current campaign behind its confirmation.
  GameObject& options = ui::MenuPanel(canvas, "options", "Options", {820, 820});
  ui::Note(options, "options note", "Erase the levels, medals, coins and upgrades of the chosen campaign.", {680, 130},
           {0, 410}, 38);
  SoundControls(options, {0.5f, 0}, {0, 150});
  ui::TextButton(options, "erase progress", "Erase progress", {0.5f, 0}, {480, 116}, {0, 560},
                 menu([](OpenAndClose& m) { m.OpenAreUsure(); }));
  ui::IconButton(options, "close options", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 menu([](OpenAndClose& m) { m.CloseOptions(); }));
  GameObject& sure = ui::MenuPanel(canvas, "erase", "Erase progress?", {860, 560});
  ui::Note(sure, "erase note", "Everything won in this campaign will be lost. The other campaign stays.", {700, 150},
           {0, 150}, 40);
  ui::TextButton(sure, "erase", "Erase", {0.5f, 1}, {300, 116}, {-180, -40},
                 menu([](OpenAndClose& m) { m.EraseConquests(); }));
  ui::TextButton(sure, "keep", "Keep", {0.5f, 1}, {300, 116}, {180, -40},
                 menu([](OpenAndClose& m) { m.CloseAreYousure(); }));
  GameObject& credits = ui::MenuPanel(canvas, "credits", "Credits", {900, 600});
  ui::Note(credits, "credits text",
           "Siegeline\n\nDesign, code, art and sound made for this game.\nFont: DejaVu Sans.", {760, 300}, {0, 150}, 40);
  ui::IconButton(credits, "close credits", "ui/icons/close.svg", {1, 0}, {100, 100}, {-24, 24},
                 menu([](OpenAndClose& m) { m.CloseCredits(); }));

  // The notice of a feature still to come: it closes itself, or on a tap.
  GameObject& soon = ui::Node(canvas, "soon", {0.5f, 1}, {820, 120}, {0, -40});
  ObjectHandle soon_handle = soon.handle();
  auto& soon_face = soon.add<eng::Button>("Not available yet", [&w, soon_handle] {
    if (auto* s = w.get<SwipeMenu>(soon_handle)) s->CloseCanvas();
  });
  soon_face.art = "ui/panel.svg";
  soon_face.pressed_art = "ui/panel.svg";
  soon_face.border = 48;
  soon_face.text_size = 46;
  soon.add<SwipeMenu>().Canvas = soon_handle;
  soon.add<InactivateAuto>();
  auto& fade = soon.add<eng::Animator>();
  fade.real_time = true;
  eng::Clip shown{"shown", 2.5f};
  shown.loop = true;
  shown.event(2.4f, "SetSoonInActive");
  fade.add_state("shown", std::move(shown));
  soon.SetActive(false);

  oc.stick = stick.handle();
  oc.canvas = main.handle();
  oc.backToMain = to_main.object().handle();
  oc.mode = mode.handle();
  oc.options = options.parent()->handle();
  oc.rUSure = sure.parent()->handle();
  oc.credits = credits.parent()->handle();
  oc.soon = soon_handle;
  options.parent()->SetActive(false);
  sure.parent()->SetActive(false);
  credits.parent()->SetActive(false);

  // The story of the siege, told once, on the first start.
  ObjectHandle chart_handle;
  if (first_run) {
    GameObject& chart = ui::Canvas(w, "story chart", 10, true);
    chart.set_tag(std::string(tags::kStoryChart));
    GameObject& tale = ui::MenuPanel(chart, "story", "The siege begins", {1000, 680});
    ui::Note(tale, "story text",
             "The red keep has sent its army against your tower. Raise swordsmen, bowmen and shield-men, "
             "hold the line, and bring their tower down, battle after battle, across the land.",
             {860, 320}, {0, 150}, 40);
    ui::TextButton(tale, "story continue", "To arms!", {0.5f, 1}, {420, 120}, {0, -40}, [&w, ch] {
      if (auto* m = w.get<OpenAndClose>(ch)) m->PlayButtonSound();
      if (auto* s = w.get<StoruAndElse>(ch)) s->DeactivateStoryChart();
    });
    chart_handle = chart.handle();
  }
  (void)story;

  ObjectHandle scores = ScoresWindow(canvas, main.handle()).get<BetsScores>()->bestScores;

  // The back key: the open panel closes to its screen; the menu itself is the root.
  back.panels = {
      {chart_handle, [&w, ch] { if (auto* s = w.get<StoruAndElse>(ch)) s->DeactivateStoryChart(); }},
      {oc.rUSure, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->CloseAreYousure(); }},
      {oc.credits, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->CloseCredits(); }},
      {oc.options, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->CloseOptions(); }},
      {oc.soon, [&w, soon_handle] { if (auto* s = w.get<SwipeMenu>(soon_handle)) s->CloseCanvas(); }},
      {scores, [&w] { CloseScores(w); }},
      {oc.mode, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->Main(); }},
      {oc.quest, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->Main(); }},
  };
}

}  // namespace sl
