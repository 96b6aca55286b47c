#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/prefs_command.h"
#include "app/screenshot.h"
#include "app/sim.h"
#include "app/timeserver_command.h"
#include "app/window_app.h"
#include "platform/persistence/kv_store.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "timeserver")
    return sl::RunTimeServer({args.begin() + 1, args.end()}, std::cin, std::cout, std::cerr);
  sl::ParseResult parsed = sl::ParseArguments(args);
  if (!parsed.options) {
    if (parsed.error == "help") {
      std::fputs(sl::UsageText().c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "siegeline: %s\n%s", parsed.error.c_str(), sl::UsageText().c_str());
    return 2;
  }
  const sl::AppOptions& options = *parsed.options;
  if (options.mode == sl::AppOptions::Mode::Prefs) {
    std::filesystem::path dir = options.data_dir.empty() ? eng::default_data_dir() : std::filesystem::path(options.data_dir);
    return sl::RunPrefsCommand(options.rest, dir, std::cout, std::cerr);
  }
  // Sims keep their store in memory: the player's save is never opened.
  if (options.mode == sl::AppOptions::Mode::Sim) return sl::RunSim(options.rest, std::cout, std::cerr);
  sl::GameSession session;
  std::string error;
  if (!session.open(options, error)) {
    std::fprintf(stderr, "siegeline: %s\n", error.c_str());
    return session.locked_out() ? 3 : 1;  // as `siegeline prefs` answers
  }
  if (options.mode == sl::AppOptions::Mode::Headless)
    return options.screenshot.empty() ? sl::RunHeadless(session, options) : sl::RunScreenshot(session, options);
  return sl::RunWindow(session, options);
}
