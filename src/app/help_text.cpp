/*
 * Builds the texts for the help and version options of the program and its sub-commands, and
 * returns them as strings for the caller to print. The help texts all end with the same list of
 * exit codes, and the main one also holds a table of keys made from ControlLines(). Only that
 * table, the version and the limits of a side are taken from other code. The other options, ranges
 * and defaults are typed in by hand, so a change to one of them has to be made here as well.
 */
#include "app/help_text.h"

#include <algorithm>

#include "app/build_info.h"
#include "app/options.h"
#include "scenes/battle_keys.h"

namespace sl {

namespace {

// Shared by the four help texts, so a new exit code is added once. RunHeadless keeps to this list:
// it returns 2 for an unknown scene or a script that cannot be read. It is a plain pointer, so it
// is wrapped in std::string where it follows a literal, as two pointers cannot be added.
const char* kExitCodes =
    "exit codes:\n"
    "  0  done\n"
    "  1  failed at run time (no assets, no window, a file that cannot be written, a failed check)\n"
    "  2  bad usage (an unknown option, a value out of range, a script that does not parse)\n"
    "  3  the data folder is in use by another copy of the game\n";

// The battle's and the menus' keys, a controller's buttons in brackets.
std::string KeysHelp() {
  std::string out = "keys and controller buttons:\n";
  // The rows come from the list itself, in its order, so a control added there shows up without an
  // edit here.
  for (const ControlLine& line : ControlLines()) {
    std::string term = line.keys;
    // pad must not be null; an empty one means the row gets no brackets.
    if (*line.pad) term += std::string(" (") + line.pad + ")";
    // Pads to 21 characters, which with the indent of two puts the description in the column that
    // ProgramHelp's options use. A longer term still gets two spaces: 10 characters grow to 21,
    // but 25 grow to 27. The count is in bytes, so the columns line up for ASCII names.
    term.resize(std::max<size_t>(term.size() + 2, 21), ' ');
    out += "  " + term + line.what + "\n";
  }
  return out;
}

}  // namespace

// Carries its own newline, as the help texts do, so it can be written as it stands.
std::string VersionLine() { return "siegeline " + std::string(BuildVersion()) + "\n"; }

std::string ProgramHelp() {
  // The range shown for --size follows these two constants; the other ranges in the text are plain
  // words.
  const std::string sides = std::to_string(kMinSide) + " to " + std::to_string(kMaxSide);
  // Neighbouring literals are joined before any + applies, so a + stands only where a std::string
  // is spliced in; one between two literals would not compile. Some lines restate code and must
  // change with it: the --seconds default is RunHeadless's, which stops at the script's end or
  // else after 10 seconds, and the default for SIEGELINE_ASSET_DIR is the pair of places
  // LocateAssets tries. Descriptions start after 23 characters, and so do the lines that continue
  // them.
  return "usage: siegeline [OPTION]...\n"
         "       siegeline prefs|sim|timeserver [ARGUMENT]...   (each takes --help)\n"
         "\n"
         "Siegeline, a side-view battle game: your tower on the left, the enemy's on the right.\n"
         "With no option it opens a window on the main menu.\n"
         "\n"
         "options:\n"
         "  --headless           run the game loop without a window, at full speed (default: a window)\n"
         "  --scene N            start in scene N: 0 the main menu, 1 to 13 the levels, 14 the shop,\n"
         "                       15 the upgrades, 16 the campaign map (default: 0)\n"
         "  --seconds S          headless: run S seconds of game time, 0 to 86400\n"
         "                       (default: until the script ends, else 10; 0.5 for a screenshot);\n"
         "                       in a window: close after S seconds of real time (default: when closed)\n"
         "  --seed N             seed of the game's random draws, 0 to 2^64-1 (default: 1)\n"
         "  --data-dir DIR       keep the saved game in DIR (default: $XDG_DATA_HOME/siegeline,\n"
         "                       else ~/.local/share/siegeline)\n"
         "  --script FILE        headless: play the taps, keys, waits and checks in FILE (implies --headless)\n"
         "  --window             play the --script in a window instead, at the game's own pace\n"
         "  --stats              at exit: frames run and presented, and the CPU seconds they took\n"
         "  --screenshot FILE    headless: save the last frame as FILE, a .png (implies --headless)\n"
         "  --size WxH           window or frame size in pixels, " + sides + " a side\n"
         "                       (default: the window's last size, else 1280x720; 1920x1080 headless);\n"
         "                       this run only\n"
         "  --pixel-ratio R      headless: draw as a screen of R pixels a point, 0.5 to 8, which sizes\n"
         "                       the taps as a phone's fingers need them (default: 1; a window\n"
         "                       measures its own)\n"
         "  --fullscreen         open the window full screen, this run only (default: as last time;\n"
         "                       F11 switches)\n"
         "  --version            print the version and exit\n"
         "  -h, --help           print this help and exit\n"
         "\n"
         "sub-commands:\n"
         "  prefs                read or change the saved game by hand\n"
         "  sim                  play whole battles with a computer player, one JSON line each\n"
         "  timeserver           serve a local clock for the daily reward (for testing)\n"
         "\n"
         "environment:\n"
         "  SIEGELINE_ASSET_DIR  the folder holding art/ and fonts/ (default: ../share/siegeline\n"
         "                       beside the program, or the source tree for a program in its build tree)\n"
         "  XDG_CONFIG_HOME      window.conf, the window's size and full-screen state, lives in its\n"
         "                       siegeline/ folder (default: ~/.config/siegeline)\n"
         "  XDG_CACHE_HOME       rasterised art is cached in its siegeline/ folder (default: ~/.cache)\n"
         "\n" +
         KeysHelp() + "\n" + std::string(kExitCodes);
}

// The refusal while the game runs is the case of exit code 3 in the shared list. The default of
// --data-dir is also spelled out in ProgramHelp, so the two texts have to change together.
std::string PrefsHelp() {
  return "usage: siegeline prefs list [--data-dir DIR]\n"
         "       siegeline prefs get KEY [--data-dir DIR]\n"
         "       siegeline prefs set [--force] KEY int|float|string VALUE [--data-dir DIR]\n"
         "\n"
         "Reads or changes the saved game by hand. Refused while the game runs on the same folder.\n"
         "\n"
         "  list                 print every saved key with its kind and value\n"
         "  get KEY              print one key's value\n"
         "  set KEY KIND VALUE   write KEY as a 32-bit int, a finite float or a string; a key\n"
         "                       the game knows takes only the kind the game reads it with\n"
         "  --force              set: write another kind anyway (the game then reads it as missing)\n"
         "  --data-dir DIR       the saved game's folder (default: $XDG_DATA_HOME/siegeline,\n"
         "                       else ~/.local/share/siegeline)\n"
         "  -h, --help           print this help and exit\n"
         "\n" +
         std::string(kExitCodes);
}

// Descriptions start after 30 characters here, because the options list their choices; the two too
// long for that column take three spaces instead. The seeds count up from the first: --seed 5 with
// --runs 3 stands for battles with seeds 5, 6 and 7, so one battle of a series can be played again
// alone by giving its seed.
std::string SimHelp() {
  return "usage: siegeline sim [OPTION]...\n"
         "\n"
         "Plays whole battles at full speed, a computer player on the left, and prints one JSON\n"
         "line per battle (a summary and the speed go to stderr). The saved game is never opened.\n"
         "\n"
         "  --bot idle|greedy|random|newcomer|planner   the left side's player (default: greedy):\n"
         "                              newcomer raises a fighter every 4 s and attacks once five\n"
         "                              stand, no powers; planner holds until six stand, then the\n"
         "                              organised attack, powers when it can pay\n"
         "  --level N|all               the campaign level, 1 to 13, or every level in turn (default: 1)\n"
         "  --difficulty normal|hard|insane   the enemy's strength (default: normal)\n"
         "  --mode normal|insane        the campaign (default: normal)\n"
         "  --powers on|off             whether the bot uses the special powers (default: on)\n"
         "  --upgrades none|max         the unit, hero and dragon levels of the fresh store each\n"
         "                              battle opens (default: none)\n"
         "  --seed N                    the first battle's seed, 0 to 2^64-1; each next run adds 1\n"
         "                              (default: 1)\n"
         "  --runs N                    battles to play, 1 to 100000 (default: 1)\n"
         "  --limit S                   battle seconds before a timeout, 1 to 36000 (default: 600)\n"
         "  -h, --help                  print this help and exit\n"
         "\n" +
         std::string(kExitCodes);
}

// The variable that points the game at this clock is explained here and not in ProgramHelp's list
// of the environment. Port 0 is the usual way to ask the system for a free port, so the number
// differs between runs unless --port fixes it.
std::string TimeServerHelp() {
  return "usage: siegeline timeserver [--port N] [--start YYYY-MM-DD/HH:MM:SS]\n"
         "\n"
         "Serves a local clock on 127.0.0.1 for the daily reward; point the game at it with\n"
         "SIEGELINE_TIME_SERVICE_URL. Reads commands from its input: jump SECONDS, time, quit.\n"
         "\n"
         "  --port N             the port, 0 to 65535 (default: 0, any free port)\n"
         "  --start MOMENT       the clock's first reading (default: now)\n"
         "  -h, --help           print this help and exit\n"
         "\n" +
         std::string(kExitCodes);
}

}  // namespace sl
