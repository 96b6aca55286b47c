#include "scenes/menu_scene.h"

#include <string>

#include "audio/game_clips.h"
#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "campaign/escape_back.h"
#include "campaign/loose_progress_once.h"
#include "campaign/map_fit.h"
#include "campaign/open_and_close.h"
#include "campaign/pause_until_close.h"
#include "campaign/storu_and_else.h"
#include "campaign/swipe_menu.h"
#include "campaign/test.h"
#include "platform/render/camera.h"
#include "scenes/menu_actions.h"
#include "scenes/menu_dialogs.h"
#include "scenes/menu_front.h"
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

// The back key: the open panel closes to its screen; the menu itself is the root.
void MenuBackKey(EscapeBack& back, const OpenAndClose& oc, ObjectHandle chart, ObjectHandle scores,
                 const MenuActions& actions) {
  eng::World& w = actions.world();
  const ObjectHandle ch = actions.controller();
  const ObjectHandle soon = oc.soon;
  back.panels = {
      {chart, [&w, ch] { if (auto* s = w.get<StoruAndElse>(ch)) s->DeactivateStoryChart(); }},
      {oc.rUSure, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->CloseAreYousure(); }},
      {oc.credits, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->CloseCredits(); }},
      {oc.options, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->CloseOptions(); }},
      {soon, [&w, soon] { if (auto* s = w.get<SwipeMenu>(soon)) s->CloseCanvas(); }},
      {scores, [&w] { CloseScores(w); }},
      {oc.mode, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->Main(); }},
      {oc.quest, [&w, ch] { if (auto* m = w.get<OpenAndClose>(ch)) m->Main(); }},
  };
}

}  // namespace

void BuildMenuScene(eng::World& w) {
  SimpleTransition(w);
  GameObject& cam = w.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.add<eng::Camera>().half_height = 5.4f;
  // Narrower than 16:9 the view grows taller instead of cutting the towers at its sides.
  cam.add<MapFit>();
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
  controller.add<StoruAndElse>();
  auto& back = controller.add<EscapeBack>();
  oc.button = std::string(clip::kButton);
  for (int i = 0; i < 14; ++i) oc.images.push_back("ui/progress_" + std::to_string(i) + ".svg");
  const MenuActions actions(w, controller.handle());

  // Built in this order on purpose: later panels draw over earlier ones.
  GameObject& canvas = ui::Canvas(w, "menu", 0);
  AddMenuScenery(w, cam);
  oc.stick = BuildMenuTitle(canvas);
  oc.canvas = BuildMainButtons(canvas, actions);
  CampaignCards cards = BuildCampaignCards(canvas, actions);
  oc.quest = cards.normal;
  oc.normal = cards.normalProgress;
  oc.discover = cards.insane;
  oc.intense = cards.insaneProgress;
  DifficultyPanel difficulty = BuildDifficultyPanel(canvas, actions);
  oc.mode = difficulty.panel;
  diff.normal = difficulty.normal;
  diff.hard = difficulty.hard;
  diff.insane = difficulty.insane;
  diff.inGame = false;
  diff.canvses = oc.canvas;
  diff.difficultyCanv = difficulty.panel;
  oc.backToMain = BuildBackToMain(canvas, actions);
  oc.options = BuildOptionsPanel(canvas, actions);
  oc.rUSure = BuildErasePanel(canvas, actions);
  oc.credits = BuildCreditsPanel(canvas, actions);
  oc.soon = BuildSoonNotice(canvas);
  ObjectHandle chart = first_run ? BuildStoryChart(actions) : ObjectHandle{};
  if (GameObject* daily = chart ? w.find_by_name("daily reward") : nullptr) {
    // The daily energy waits for the story: its first refill comes once the story closes.
    daily->SetActive(false);
    controller.get<StoruAndElse>()->heldBack.push_back(daily->handle());
  }
  ObjectHandle scores = ScoresWindow(canvas, oc.canvas).get<BetsScores>()->bestScores;
  MenuBackKey(back, oc, chart, scores, actions);
}

}  // namespace sl
