#ifdef __EMSCRIPTEN__
#include "app/page_host.h"

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/prefs_command.h"
#include "app/script_parser.h"
#include "app/window_app.h"
#include "platform/services/fetch_http_client.h"
#include "platform/services/page_browser_opener.h"
#include "platform/persistence/save_monitor.h"
#include "platform/render/sprite.h"
#include "platform/ui/touch_reach.h"
#include "platform/ui/ui_query.h"

namespace sl {

namespace {

struct Page {
  GameSession* session = nullptr;
  std::unique_ptr<WindowApp> app;
  std::string script;
  bool drawn = false;
  int still_frames = 0;
  bool on_timer = false;
};

// A screen that stays still needs no animation frames, whose machinery costs the
// browser more than the game's own frame then: after half a second without a change
// the frame runs from a timer at the same rate, from animation frames again once it draws.
constexpr int kStillFramesBeforeTimer = 30;
constexpr int kTimerFrameMs = 16;

void pace(Page& p) {
  p.still_frames = p.app->still() ? p.still_frames + 1 : 0;
  const bool timer = p.still_frames >= kStillFramesBeforeTimer;
  if (timer == p.on_timer) return;
  p.on_timer = timer;
  if (timer)
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kTimerFrameMs);
  else
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

Page& page() {
  static Page p;
  return p;
}

void run_frame(void*) {
  Page& p = page();
  if (!p.app) return;
  if (!p.app->frame(emscripten_get_now() / 1000.0)) {
    const int code = p.app->finish();
    p.app.reset();
    // The console is the page's standard error: a script's end reads as plainly.
    if (!p.script.empty()) std::fprintf(stderr, "%s: %s\n", p.script.c_str(), code == 0 ? "passed" : "failed");
    emscripten_cancel_main_loop();
    // A tab cannot close itself: the page says the game is over.
    // clang-format off
    EM_ASM({ if (Module.siegelineQuit) Module.siegelineQuit($0); }, code);
    // clang-format on
    return;
  }
  if (!p.drawn && p.app->frames() > 0) {
    p.drawn = true;
    EM_ASM({ if (Module.siegelineFirstFrame) Module.siegelineFirstFrame(); });
  }
  pace(p);
}

}  // namespace

int RunPage(GameSession& session, const AppOptions& options) {
  Page& p = page();
  p.session = &session;
  p.script = options.script;
  int code = 0;
  p.app = WindowApp::open(session, options, code);
  if (!p.app) return code;
  EM_ASM({ if (Module.siegelineStarted) Module.siegelineStarted(); });
  // 0: the browser's own rate (its animation frames); false: main returns now.
  emscripten_set_main_loop_arg(run_frame, nullptr, 0, false);
  return 0;
}

HostServices PageServices() {
  HostServices s;
  s.http = [] { return std::make_unique<eng::FetchHttpClient>(); };
  s.browser = [] { return std::make_unique<eng::PageBrowserOpener>(); };
  s.after_commit = PageCommitted;
  s.quit = [](eng::World&) { return true; };
  return s;
}

void PageCommitted(eng::KvStore& store) {
  store.checkpoint();
  EM_ASM({ if (Module.siegelineCommitted) Module.siegelineCommitted(); });
}

bool StoreScriptPrefs(const AppOptions& options) {
  std::ifstream in(options.script, std::ios::binary);
  if (!in) return true;  // the window program says it cannot read the script
  std::ostringstream text;
  text << in.rdbuf();
  const std::filesystem::path dir =
      options.data_dir.empty() ? eng::default_data_dir() : std::filesystem::path(options.data_dir);
  for (std::vector<std::string> words : ScriptPrefsLines(text.str())) {
    words.insert(words.begin(), "set");
    if (RunPrefsCommand(words, dir, std::cout, std::cerr) != 0) {
      std::fprintf(stderr, "%s: failed\n", options.script.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace sl

// For the page's tests: frames run so far.
extern "C" EMSCRIPTEN_KEEPALIVE long siegeline_page_frames() {
  const sl::Page& p = sl::page();
  return p.app ? p.app->frames() : -1;
}

// For the page's tests: the text of the active label NAME, the notice shown
// across the top ("@notice"), where a tap on element NAME lands ("@where NAME"),
// the art of the picture NAME ("@art NAME"), the targets of this screen a fingertip
// can miss ("@small-targets": "name: how" for each, one a line), or the canvas's
// pixels to a CSS px as the game sees them ("@pixel-ratio"); empty when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* siegeline_page_text(const char* name) {
  static std::string text;
  sl::Page& p = sl::page();
  text.clear();
  if (!p.session) return text.c_str();
  const std::string asked = name;
  if (asked == "@notice") {
    text = p.session->notices().text();
  } else if (asked.rfind("@where ", 0) == 0) {
    // Where a tap on that element lands, in the canvas's pixels: "x y".
    if (std::optional<eng::Vec2> at = eng::ui::TapPoint(p.session->world(), asked.substr(7)))
      text = std::to_string(at->x) + " " + std::to_string(at->y);
  } else if (asked.rfind("@art ", 0) == 0) {
    // The picture the element shows (a level's spot on the map shows its medal).
    const eng::GameObject* o = p.session->world().find_by_name(asked.substr(5));
    if (const eng::Sprite* sprite = o ? o->get<eng::Sprite>() : nullptr) text = sprite->art;
  } else if (asked == "@pixel-ratio") {
    text = std::to_string(p.session->world().viewport().pixels_per_point);
  } else if (asked == "@small-targets") {
    for (const eng::ui::ShortReach& s : eng::ui::SmallTargets(p.session->world())) text += s.name + ": " + s.why + "\n";
  } else if (std::optional<std::string> label = eng::ui::TextOf(p.session->world(), name)) {
    text = *label;
  }
  return text.c_str();
}

// From the page: its tab went out of sight (1) or came back (0). A browser need not
// blur the window with it (headless Chromium never does), and SDL's own word for it
// (its window hidden, then shown) is no loss of focus to the game.
extern "C" EMSCRIPTEN_KEEPALIVE void siegeline_page_hidden(int hidden) {
  sl::Page& p = sl::page();
  if (p.app) p.app->host_visible(hidden == 0);
}

// From the page: whether its last copy of the save into IndexedDB worked. The
// notice is the one a full disk shows on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void siegeline_page_saving(int ok) {
  sl::Page& p = sl::page();
  if (!p.session) return;
  if (ok) {
    std::fputs("saving works again\n", stderr);
    p.session->notices().show(eng::SaveMonitor::kWorkingAgain);
  } else {
    std::fputs("saving failed: the browser's storage refused the save\n", stderr);
    p.session->notices().show(eng::SaveMonitor::stopped_text(eng::SaveFault::DiskFull));
  }
}
#endif
