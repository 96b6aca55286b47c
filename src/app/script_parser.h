#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/core/math.h"

namespace sl {

// One line of a play script: what the player does, or what must hold then.
struct ScriptCommand {
  enum class Kind { TapPoint, TapName, Hold, Drag, Key, Wait, Frames, ExpectScene, ExpectPref, ExpectText, ExpectLog, ExpectSound, ExpectFocus, ExpectShown, Screenshot };
  Kind kind = Kind::Wait;
  int line = 0;         // from 1
  std::string source;   // the line as written (its first 200 bytes), for messages
  eng::Vec2 from, to;   // points in the 1920x1080 reference
  double seconds = 0;
  long number = 0;      // frames, scene index; expect sound 1 (played) or 0 (silence); expect shown 1, hidden 0
  eng::Key key = eng::Key::Other;
  bool pad = false;     // the key comes from a game controller
  std::string name;     // element or pref key
  std::string text;     // expected text or value, screenshot file
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script cannot run
  bool ok() const { return error.empty(); }
};

// Reads the whole script before anything runs, so a mistake on the last line is
// found before the first tap. Words with spaces go in double quotes ("game mode");
// the last argument of tap NAME, expect text, expect log and expect pref may also
// be the rest of the line unquoted.
ParsedScript ParseScript(std::string_view text);

// The words of each "# prefs: KEY KIND VALUE" line, quotes as in commands: the values
// a test stores in the saved game before the game starts (`siegeline prefs set`).
std::vector<std::vector<std::string>> ScriptPrefsLines(std::string_view text);

}  // namespace sl
