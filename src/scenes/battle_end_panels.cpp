#include "scenes/battle_end_panels.h"

#include <string>

#include "base/prefs_keys.h"
#include "base/prefs_store.h"
#include "battle/battle_report_text.h"
#include "battle/level_records.h"
#include "battle/scropts_manager.h"
#include "economy/add_manager.h"
#include "platform/ui/line_layout.h"
#include "scenes/level_table.h"
#include "scenes/sound_controls.h"
#include "scenes/ui_build.h"

namespace sl {

namespace {

using eng::GameObject;

// The advert controller of an end panel.
void AdvertPanel(GameObject& panel, bool won) {
  auto& adverts = panel.add<AddManager>();
  adverts.uWon = won;
  adverts.storeadd = false;
  adverts.inMap = false;
}

// The medal the win earns at the chosen difficulty.
std::string MedalArt(eng::World& w) {
  const auto* prefs = w.service<PrefsStore>();
  std::string medal = MedalFor(prefs ? prefs->GetFloat(keys::kDifficulty) : 0.0f, kSceneMedal);
  if (medal == kGold) return "ui/medal_gold.svg";
  if (medal == kSilver) return "ui/medal_silver.svg";
  return "ui/medal_bronze.svg";
}

// The end of the campaign: no advert, no doubled coins.
void LastLevelButtons(GameObject& window, eng::ObjectHandle manager) {
  eng::World& w = window.world();
  ui::TextButton(window, "continue", "Continue", {0.5f, 1}, {420, 120}, {0, -40}, [&w, manager] {
    if (auto* m = w.get<ScroptsManager>(manager)) {
      m->LastScene();
      m->QuitParty();
    }
  });
}

// Continue after an advert, or double the coins for a rewarded one.
void AdvertButtons(GameObject& canvas, GameObject& window) {
  eng::World& w = window.world();
  AdvertPanel(canvas, true);
  eng::ObjectHandle adverts = canvas.handle();
  eng::LineLayout row = eng::LineLayout::CentredRow(2, 400, -40);
  ui::TextButton(window, "continue", "Continue", {0.5f, 1}, {370, 120}, row.next(), [&w, adverts] {
    if (auto* a = w.get<AddManager>(adverts)) a->PlayInterstitialAdd();
  });
  eng::Button& twice = ui::TextButton(window, "double coins", "Double coins", {0.5f, 1}, {370, 120}, row.next(),
                                      [&w, adverts] {
                                        if (auto* a = w.get<AddManager>(adverts)) a->PlayrewardedVideoAdd();
                                      });
  twice.icon = "ui/icons/coin.svg";
  twice.text_size = 34;
}

// The battle's time and report, filled in once a tower has fallen; `top` is where the
// time line sits in the window.
void ReportLines(GameObject& window, float top) {
  eng::Label& time = ui::Text(window, window.name() + " time", "", {0.5f, 0}, {700, 56}, {0, top}, 44, ui::kInk);
  eng::Label& report = ui::Text(window, window.name() + " report", "", {0.5f, 0}, {880, 200}, {0, top + 64}, 32,
                                ui::kInk, false);
  report.object().add<BattleReportText>().timeText = time.object().handle();
}

}  // namespace

WinPanel BuildWinPanel(eng::World& w, const LevelRow& row, eng::ObjectHandle manager) {
  GameObject& canvas = ui::Canvas(w, "win panel", 25, true);
  GameObject& window = ui::Window(canvas, "win window", "Victory!", {960, 880});
  // The medal and the coins earned, side by side.
  ui::Picture(window, "win medal", MedalArt(w), {0.5f, 0}, {150, 150}, {-170, 150});
  ui::Picture(window, "reward coin", "ui/icons/coin.svg", {0.5f, 0}, {84, 84}, {40, 183});
  eng::Label& reward = ui::Text(window, "reward", row.rewardText, {0.5f, 0}, {200, 84}, {170, 183}, 60, ui::kInk);
  reward.align = eng::Align::Left;
  ReportLines(window, 316);
  if (IsLastLevel(row))
    LastLevelButtons(window, manager);
  else
    AdvertButtons(canvas, window);
  AddWinJingle(canvas);
  canvas.SetActive(false);
  return {canvas.handle(), reward.object().handle()};
}

LossPanel BuildLossPanel(eng::World& w) {
  GameObject& canvas = ui::Canvas(w, "loss panel", 25, true);
  GameObject& window = ui::Window(canvas, "loss window", "Defeat", {960, 760});
  ui::Text(window, "loss note", "Your tower has fallen.", {0.5f, 0}, {700, 70}, {0, 150}, 46, ui::kInk, false);
  ReportLines(window, 230);
  AdvertPanel(canvas, false);
  eng::ObjectHandle adverts = canvas.handle();
  // Continue on the left; the retry goes on the right.
  ui::TextButton(window, "continue", "Continue", {0.5f, 1}, {370, 120}, eng::LineLayout::CentredRow(2, 400, -40)[0],
                 [&w, adverts] {
                   if (auto* a = w.get<AddManager>(adverts)) a->PlayInterstitialAdd();
                 });
  AddLossJingleAndRetry(canvas, window);
  canvas.SetActive(false);
  return {canvas.handle()};
}

}  // namespace sl
