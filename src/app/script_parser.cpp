/*
 * Turns script text into a list of commands, or into one error message and no commands.
 * ParseScript cuts the text into lines, gives each line that is neither blank nor a comment to a
 * Words cursor, and lets read_arguments take the words its verb needs into a ScriptCommand.
 * Problems travel as strings, where empty means the line fits, and the first one ends the parse.
 * ScriptPrefsLines is a separate pass with the same cursor over the comment lines that ParseScript
 * skips.
 */
#include "app/script_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/input_limits.h"
#include "platform/core/key_names.h"

namespace sl {

namespace {

// Returns a view into the same bytes, so the source must outlive it. It also drops the carriage
// return of a CRLF line; the casts are needed because isspace is undefined for negative chars,
// which UTF-8 bytes can be.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Words of one line; a word in double quotes may hold spaces, \" and \\.
class Words {
 public:
  // Keeps a view, not a copy, of the line. rest_ stays trimmed after each read, so its first
  // character begins a word and an empty rest_ means the line is used up.
  explicit Words(std::string_view line) : rest_(trim(line)) {}

  bool done() const { return rest_.empty(); }
  const std::string& error() const { return error_; }

  // Gives nullopt both at the end of the line and for an unclosed quote; only error() tells them
  // apart. A quoted "" is a real, empty word.
  std::optional<std::string> next() {
    if (rest_.empty()) return std::nullopt;
    std::string word;
    if (rest_.front() == '"') {
      size_t i = 1;
      for (; i < rest_.size() && rest_[i] != '"'; ++i) {
        // The backslash is dropped and the character after it taken as it stands, so an escaped
        // quote does not end the word.
        if (rest_[i] == '\\' && i + 1 < rest_.size()) ++i;
        word += rest_[i];
      }
      if (i >= rest_.size()) {
        error_ = "a quote is not closed";
        rest_ = {};
        return std::nullopt;
      }
      rest_ = trim(rest_.substr(i + 1));
      return word;
    }
    // Quotes count only at the start of a word: ab"c d" reads as the two words ab"c and d".
    size_t end = 0;
    while (end < rest_.size() && !std::isspace(static_cast<unsigned char>(rest_[end]))) ++end;
    word = rest_.substr(0, end);
    rest_ = trim(rest_.substr(end));
    return word;
  }

  // The rest of the line as one argument: a single quoted word, or the text as written.
  std::optional<std::string> rest() {
    if (rest_.empty()) return std::nullopt;
    if (rest_.front() == '"') {
      // Tried on a copy, so that when more text follows the quoted word, rest_ is still whole: "a"
      // b comes back as written, quotes included.
      Words copy = *this;
      std::optional<std::string> w = copy.next();
      if (w && copy.done()) {
        *this = copy;
        return w;
      }
      if (!copy.error().empty()) {
        error_ = copy.error();
        return std::nullopt;
      }
    }
    std::string all(rest_);
    rest_ = {};
    return all;
  }

  bool starts_quoted() const { return !rest_.empty() && rest_.front() == '"'; }

 private:
  std::string_view rest_;
  std::string error_;
};

// The whole word must parse: 12px leaves characters over and is refused, and isfinite turns away
// inf, nan and an overflow such as 1e999.
std::optional<double> number(const std::optional<std::string>& w) {
  if (!w || w->empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(w->c_str(), &end);
  if (end != w->c_str() + w->size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Stricter than number(): from_chars takes no leading space or plus sign, 5.0 leaves characters
// over, and a value too big for long comes back as an error.
std::optional<long> whole(const std::optional<std::string>& w) {
  if (!w) return std::nullopt;
  long v = 0;
  auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), v);
  if (ec != std::errc() || end != w->data() + w->size()) return std::nullopt;
  return v;
}

// At most the first 200 bytes of a line for messages, never cutting a UTF-8
// character in two.
std::string shown_line(std::string_view line) {
  constexpr std::size_t kShown = 200;
  if (line.size() <= kShown) return std::string(line);
  // With a three-byte character at bytes 199 to 201, byte 200 is a continuation byte, so the cut
  // moves back to 199 and drops the character whole.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return std::string(line.substr(0, cut)) + "…";
}

// Fills `c` from the words after the command; an empty string when they fit.
std::string read_arguments(const std::string& verb, Words& w, ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  // Reads X before Y and writes the point only when both are numbers.
  auto point = [&](eng::Vec2& p) {
    auto x = number(w.next());
    auto y = number(w.next());
    if (!x || !y) return false;
    p = {float(*x), float(*y)};
    return true;
  };
  auto duration = [&]() {
    auto s = number(w.next());
    if (!s || *s < 0 || *s > kMaxRunSeconds) return false;
    c.seconds = *s;
    return true;
  };

  if (verb == "tap") {
    // Two numbers are a point; anything else names an element.
    Words probe = w;
    // Read from the copy, so w still holds the text if this is a name: 100 200 is a point, while
    // 100 alone or 3 4 5 is a name.
    auto x = number(probe.next()), y = number(probe.next());
    if (!w.starts_quoted() && x && y && probe.done()) {
      c.kind = K::TapPoint;
      c.from = {float(*x), float(*y)};
      // Takes over the copy's position; otherwise ParseScript would find the two numbers unread
      // and refuse the line.
      w = probe;
      return {};
    }
    c.kind = K::TapName;
    auto name = w.rest();
    if (!name || name->empty()) return "tap needs X Y or the name of an element";
    c.name = *name;
    return {};
  }
  if (verb == "hold") {
    c.kind = K::Hold;
    // The short-circuit order is the order of the words on the line, as each helper moves the same
    // cursor on.
    if (!point(c.from) || !duration()) return "hold needs X Y SECONDS (0 to 86400)";
    return {};
  }
  if (verb == "drag") {
    c.kind = K::Drag;
    if (!point(c.from) || !point(c.to) || !duration()) return "drag needs X1 Y1 X2 Y2 SECONDS (0 to 86400)";
    return {};
  }
  if (verb == "key") {
    c.kind = K::Key;
    auto name = w.next();
    auto k = name ? eng::KeyNamed(*name) : std::nullopt;
    if (!k) return "key needs one of " + eng::KeyNameList();
    c.key = k->key;
    c.pad = k->pad;
    c.name = *name;
    return {};
  }
  if (verb == "wait") {
    c.kind = K::Wait;
    if (!duration()) return "wait needs SECONDS (0 to 86400)";
    return {};
  }
  if (verb == "frames") {
    c.kind = K::Frames;
    auto n = whole(w.next());
    // The message spells the limits out as text, so it has to change along with kMaxRunFrames;
    // 5184000 is 86400 seconds of 60 frames.
    if (!n || *n < 0 || *n > kMaxRunFrames) return "frames needs a whole number from 0 to 5184000";
    c.number = *n;
    return {};
  }
  if (verb == "screenshot") {
    c.kind = K::Screenshot;
    auto file = w.rest();
    if (!file || file->empty()) return "screenshot needs a FILE";
    c.text = *file;
    return {};
  }
  if (verb == "expect") {
    auto what = w.next();
    // Comparing an empty optional with a word is false, so a bare expect falls through to the list
    // of choices at the end.
    if (what == "scene") {
      c.kind = K::ExpectScene;
      auto n = whole(w.next());
      if (!n) return "expect scene needs a scene index";
      c.number = *n;
      return {};
    }
    if (what == "pref") {
      c.kind = K::ExpectPref;
      auto key = w.next();
      // Only a missing value is an error here; "" passes as an empty string, so a script can
      // expect an empty preference.
      auto value = w.rest();
      if (!key || !value) return "expect pref needs KEY VALUE (quote a key with spaces; \"\" is empty)";
      c.name = *key;
      c.text = *value;
      return {};
    }
    if (what == "text") {
      c.kind = K::ExpectText;
      auto name = w.next();
      auto text = w.rest();
      if (!name || !text) return "expect text needs NAME TEXT (\"\" is empty)";
      c.name = *name;
      c.text = *text;
      return {};
    }
    if (what == "log") {
      c.kind = K::ExpectLog;
      auto text = w.rest();
      if (!text || text->empty()) return "expect log needs TEXT";
      c.text = *text;
      return {};
    }
    if (what == "sound" || what == "silence") {
      // A clip heard at least once since the start, or never heard.
      c.kind = K::ExpectSound;
      c.number = what == "sound" ? 1 : 0;
      auto clip = w.rest();
      if (!clip || clip->empty()) return "expect " + std::string(*what) + " needs a CLIP";
      c.name = *clip;
      return {};
    }
    if (what == "focus") {
      // The control the keys' focus ring is on; "" when it shows on none.
      c.kind = K::ExpectFocus;
      auto name = w.rest();
      if (!name) return "expect focus needs NAME (\"\" is none)";
      c.name = *name;
      return {};
    }
    if (what == "shown" || what == "hidden") {
      c.kind = K::ExpectShown;
      c.number = what == "shown" ? 1 : 0;
      auto name = w.rest();
      if (!name || name->empty()) return "expect " + std::string(*what) + " needs NAME";
      c.name = *name;
      return {};
    }
    return "expect what? scene, pref, text, log, sound, silence, focus, shown or hidden";
  }
  return "unknown command '" + verb + "'";
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  // Editors on some systems begin a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  // The <= lets empty text, or text ending in a newline, give one last blank line, which is
  // skipped; pos then passes the size and the loop ends.
  for (size_t pos = 0; pos <= text.size();) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view body = trim(text.substr(pos, end - pos));
    ++number;
    pos = end + 1;
    // A # opens a comment only as the first character of the trimmed line; later on it is part of
    // the arguments.
    if (body.empty() || body.front() == '#') continue;
    Words words(body);
    ScriptCommand c;
    c.line = number;
    c.source = shown_line(body);
    std::optional<std::string> verb = words.next();
    std::string problem = verb ? read_arguments(*verb, words, c) : std::string();
    // For an unclosed quote after key, read_arguments would complain about the key's name; the
    // quote error replaces that.
    if (!words.error().empty()) problem = words.error();  // the root of what went wrong
    if (problem.empty() && !words.done()) problem = "unexpected words after the command";
    if (!problem.empty()) {
      out.error = "line " + std::to_string(number) + ": " + problem + ": " + c.source;
      // Drops the good lines before the bad one, so a failed parse never hands over half a script.
      out.commands.clear();
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

std::vector<std::vector<std::string>> ScriptPrefsLines(std::string_view text) {
  constexpr std::string_view kPrefs = "# prefs: ";
  std::vector<std::vector<std::string>> out;
  for (size_t pos = 0; pos < text.size();) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    // The match includes the space after the colon. As the line is already trimmed, a marker with
    // no words after it does not match and adds no entry.
    if (!line.starts_with(kPrefs)) continue;
    Words words(line.substr(kPrefs.size()));
    std::vector<std::string> found;
    while (std::optional<std::string> w = words.next()) found.push_back(*w);
    out.push_back(std::move(found));
  }
  return out;
}

}  // namespace sl
