/*
 * Turns the command line into one run and its exit code. The word timeserver is handled first with
 * its own arguments; everything else goes through ParseArguments, and help, version, prefs and sim
 * are answered before the assets are looked up. The remaining modes need complete assets and then
 * one GameSession, which must open before it is handed to the headless, screenshot, window or page
 * runner.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/asset_locator.h"
#include "app/game_session.h"
#include "app/headless.h"
#include "app/help_text.h"
#include "app/options.h"
#include "app/page_host.h"
#include "app/prefs_command.h"
#include "app/screenshot.h"
#include "app/sim.h"
#include "app/timeserver_command.h"
#include "app/window_app.h"
#include "platform/persistence/kv_store.h"

namespace {

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "timeserver") {
    // The word timeserver is dropped here; ParseArguments would refuse it as an unknown argument.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (AsksForHelp(rest)) {
      std::fputs(sl::TimeServerHelp().c_str(), stdout);
      return 0;
    }
    return sl::RunTimeServer(rest, std::cin, std::cout, std::cerr);
  }
  sl::ParseResult parsed = sl::ParseArguments(args);
  if (!parsed.options) {
    std::fprintf(stderr, "siegeline: %s\n(siegeline --help lists the options)\n", parsed.error.c_str());
    return 2;
  }
  const sl::AppOptions& options = *parsed.options;
  // Help is tested before version, so --help --version prints the help. Arguments the parser
  // refuses have already returned 2, even beside --help.
  if (options.help) {
    const std::string text = options.mode == sl::AppOptions::Mode::Prefs ? sl::PrefsHelp()
                             : options.mode == sl::AppOptions::Mode::Sim ? sl::SimHelp()
                                                                          : sl::ProgramHelp();
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(sl::VersionLine().c_str(), stdout);
    return 0;
  }
  if (options.mode == sl::AppOptions::Mode::Prefs) {
    std::filesystem::path dir = options.data_dir.empty() ? eng::default_data_dir() : std::filesystem::path(options.data_dir);
    return sl::RunPrefsCommand(options.rest, dir, std::cout, std::cerr);
  }
  // Sims keep their store in memory: the player's save is never opened.
  if (options.mode == sl::AppOptions::Mode::Sim) return sl::RunSim(options.rest, std::cout, std::cerr);
  // Blank art is never an answer: without every asset the game does not start.
  sl::AssetSearch assets = sl::LocateGameAssets();
  if (!assets.complete()) {
    std::fprintf(stderr, "siegeline: %s\n", assets.problem().c_str());
    return 1;
  }
  // The host's services are chosen here, once.
#ifdef __EMSCRIPTEN__
  // The page's frames run after main has returned.
  static sl::GameSession session(sl::PageServices());
#else
  sl::GameSession session(sl::DesktopServices());
#endif
#ifdef __EMSCRIPTEN__
  if (!options.script.empty() && !sl::StoreScriptPrefs(options)) return 2;
#endif
  std::string error;
  if (!session.open(options, error)) {
    std::fprintf(stderr, "siegeline: %s\n", error.c_str());
    return session.locked_out() ? 3 : 1;  // as `siegeline prefs` answers
  }
  // A screenshot request always arrives here as Headless, because the parser forces that mode, so
  // the file name alone picks the runner.
  if (options.mode == sl::AppOptions::Mode::Headless)
    return options.screenshot.empty() ? sl::RunHeadless(session, options) : sl::RunScreenshot(session, options);
#ifdef __EMSCRIPTEN__
  return sl::RunPage(session, options);
#else
  return sl::RunWindow(session, options);
#endif
}
