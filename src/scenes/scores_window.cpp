/*
 * Builds the best-times window and wires it to its controller. Two calls of `Column` lay out the
 * labels and store their handles in `BetsScores`, which sits on an object outside the window.
 * Buttons reach that object through its handle, while `OpenScores` and `CloseScores` find the
 * component by type. The window is hidden only once it is fully built.
 */
#include "scenes/scores_window.h"

#include <string>

#include "platform/core/world.h"
#include "platform/services/settings.h"
#include "scenes/menu_panels.h"
#include "scenes/ui_build.h"
#include "scores/bets_scores.h"
#include "scores/board_best.h"
#include "scores/leaderboard_services.h"
#include "scores/social_network.h"

namespace sl {

namespace {

// Row n starts at kTop + (n - 1) * kRow: level 1 at 215, level 2 at 255.
constexpr float kRow = 40;
constexpr float kTop = 215;

// One mode's column: 13 levels, the total and the leaderboard's best.
void Column(eng::GameObject& window, const std::string& mode, float x, std::vector<eng::ObjectHandle>& levels,
            eng::ObjectHandle& total, const std::string& board) {
  // Only the exact string "normal" gives the Normal heading; anything else reads Insane. `mode`
  // also prefixes the object names, which keeps the two columns' names apart.
  ui::Text(window, mode + " heading", mode == "normal" ? "Normal" : "Insane", {0.5f, 0}, {560, 56}, {x, kTop - 58}, 44);
  for (int n = 1; n <= BetsScores::kLevels; ++n) {
    const float y = kTop + float(n - 1) * kRow;
    ui::Text(window, mode + " level " + std::to_string(n) + " name", "Level " + std::to_string(n), {0.5f, 0}, {260, kRow},
             {x - 130, y}, 32, ui::kInk, false);
    // Handles are appended in level order, so level n ends up at index n - 1 of a list that was
    // empty before.
    levels.push_back(ui::Text(window, mode + " level " + std::to_string(n), "00 : 00", {0.5f, 0}, {260, kRow}, {x + 130, y},
                              34, ui::kInk, false)
                         .object()
                         .handle());
  }
  // With 13 levels this is 215 + 13 * 40 + 8 = 743, and the leaderboard line below sits at 797.
  const float y = kTop + BetsScores::kLevels * kRow + 8;
  ui::Text(window, mode + " total name", "Total", {0.5f, 0}, {260, 52}, {x - 130, y}, 38);
  total = ui::Text(window, mode + " total", "00 : 00 : 00", {0.5f, 0}, {260, 52}, {x + 130, y}, 38).object().handle();
  ui::Text(window, mode + " board name", "Leaderboard best", {0.5f, 0}, {300, 50}, {x - 110, y + 54}, 32, ui::kInk, false);
  auto& best = ui::Text(window, mode + " board", "--", {0.5f, 0}, {220, 50}, {x + 150, y + 54}, 32, ui::kInk, false);
  // The component sits on the very label it is given as `label`; "--" stands there until that text
  // is replaced.
  auto& line = best.object().add<BoardBest>();
  line.board = board;
  line.label = best.object().handle();
}

}  // namespace

eng::GameObject& ScoresWindow(eng::GameObject& canvas, eng::ObjectHandle menu) {
  eng::World& w = canvas.world();
  w.create("Leaderboard Services").add<LeaderboardServices>();

  eng::GameObject& window = ui::MenuPanel(canvas, "best scores", "Best times", {1400, 1000});
  // `MenuPanel` returns the inner panel. Its parent is the root that must be hidden, so that the
  // whole window goes and not just the panel.
  eng::GameObject& root = *window.parent();
  // On an object of its own that stays active: the board reads and submits when
  // the scene starts, open or not.
  eng::GameObject& controller = w.create("Best Scores");
  auto& board = controller.add<BetsScores>();
  const eng::ServiceSettings& s = eng::Settings();
  Column(window, "normal", -340, board.txtsNormal, board.nor, s.leaderboardNormalId);
  Column(window, "insane", 340, board.txtsInsane, board.ins, s.leaderboardInsaneId);
  board.canvas = menu;
  board.bestScores = root.handle();

  controller.add<SocialNetwork>();
  // The click handlers outlive this function, so they keep a handle and look the object up at each
  // click, doing nothing if it is gone. Despite the name `on_root`, `op` receives the controller,
  // not the window's root.
  eng::ObjectHandle h = controller.handle();
  auto on_root = [&w, h](auto op) {
    return [&w, h, op] {
      if (auto* o = w.get(h)) op(*o);
    };
  };
  ui::TextButton(window, "facebook", "Facebook", {0.5f, 1}, {300, 100}, {-330, -30},
                 on_root([](eng::GameObject& o) { o.get<SocialNetwork>()->OpenFacebook(); }));
  ui::TextButton(window, "youtube", "YouTube", {0.5f, 1}, {300, 100}, {0, -30},
                 on_root([](eng::GameObject& o) { o.get<SocialNetwork>()->OpenYoutube(); }));
  ui::TextButton(window, "close best scores", "Close", {0.5f, 1}, {300, 100}, {330, -30},
                 on_root([](eng::GameObject& o) { o.get<BetsScores>()->CloseWindow(); }));
  // The controller is not a child of this root, so it stays active and can be found while the
  // window is closed.
  root.SetActive(false);
  return controller;
}

// Does nothing in a scene that has no `BetsScores`.
void OpenScores(eng::World& w) {
  if (auto* board = w.find_first<BetsScores>()) board->OpenWindow();
}

void CloseScores(eng::World& w) {
  if (auto* board = w.find_first<BetsScores>()) board->CloseWindow();
}

}  // namespace sl
