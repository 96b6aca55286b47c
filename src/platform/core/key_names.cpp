/*
 * Turns key names from scripts and settings into Key values, and Key values into the short labels
 * of key hints. Reading and listing names share one table, while labels come from separate
 * switches, so a new named key needs an entry in both. Letters and digits are in neither: they are
 * worked out by offset, which relies on A to Z and Digit0 to Digit9 staying unbroken runs in the
 * enum.
 */
#include "platform/core/key_names.h"

#include <cctype>

namespace eng {

namespace {

// Several names may give one key, so `pad` is what still tells "pad-b" from "escape" once both
// have become Key::Escape.
struct KeyName {
  const char* name;
  Key key;
  bool pad;
};

// Names here must be in lower case: KeyNamed lowers its input, not the table, before comparing.
constexpr KeyName kNamedKeys[] = {
    {"space", Key::Space, false},        {"escape", Key::Escape, false},     {"esc", Key::Escape, false},
    {"f11", Key::F11, false},            {"enter", Key::Enter, false},       {"return", Key::Enter, false},
    {"tab", Key::Tab, false},            {"shift+tab", Key::BackTab, false}, {"up", Key::Up, false},
    {"down", Key::Down, false},          {"left", Key::Left, false},         {"right", Key::Right, false},
    {"pad-a", Key::PadA, true},          {"pad-b", Key::Escape, true},       {"pad-x", Key::PadX, true},
    {"pad-y", Key::PadY, true},          {"pad-lb", Key::PadLeftShoulder, true},
    {"pad-rb", Key::PadRightShoulder, true}, {"pad-lt", Key::PadLeftTrigger, true},
    {"pad-rt", Key::PadRightTrigger, true},  {"pad-back", Key::PadBack, true},  {"pad-start", Key::Escape, true},
    {"pad-up", Key::Up, true},           {"pad-down", Key::Down, true},      {"pad-left", Key::Left, true},
    {"pad-right", Key::Right, true},     {"pad-ls", Key::PadLeftStick, true}, {"pad-rs", Key::PadRightStick, true},
    {"pad-rs-up", Key::PadRightUp, true}, {"pad-rs-down", Key::PadRightDown, true},
    {"pad-rs-left", Key::PadRightLeft, true}, {"pad-rs-right", Key::PadRightRight, true},
};

}  // namespace

// Matches the whole name in any case, without trimming; an empty or unknown name gives nullopt.
// "Q" becomes "q", 16 past 'a', and so Key::A + 16, which is Key::Q.
std::optional<NamedKey> KeyNamed(std::string_view name) {
  std::string low(name);
  // The cast keeps bytes above 127 from reaching tolower as negative values, which is undefined
  // behaviour.
  for (char& c : low) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (low.size() == 1 && low[0] >= 'a' && low[0] <= 'z') return NamedKey{Key(int(Key::A) + (low[0] - 'a')), false};
  if (low.size() == 1 && low[0] >= '0' && low[0] <= '9')
    return NamedKey{Key(int(Key::Digit0) + (low[0] - '0')), false};
  for (const KeyName& k : kNamedKeys)
    if (low == k.name) return NamedKey{k.key, k.pad};
  return std::nullopt;
}

std::string KeyNameList() {
  std::string out = "a to z, 0 to 9";
  // Synonyms such as "esc" are listed too, in table order.
  for (const KeyName& k : kNamedKeys) out += std::string(", ") + k.name;
  return out;
}

std::string KeyLabel(Key key, bool pad) {
  if (pad) {
    switch (key) {
      case Key::PadA: return "A";
      // "pad-start" also reads as Escape, so its hint shows "B" as well.
      case Key::Escape: return "B";
      case Key::PadX: return "X";
      case Key::PadY: return "Y";
      case Key::PadLeftShoulder: return "LB";
      case Key::PadRightShoulder: return "RB";
      case Key::PadLeftTrigger: return "LT";
      case Key::PadRightTrigger: return "RT";
      case Key::PadBack: return "Back";
      case Key::PadLeftStick: return "LS";
      case Key::PadRightStick: return "RS";
      case Key::PadRightUp: return "R↑";
      case Key::PadRightDown: return "R↓";
      case Key::PadRightLeft: return "R←";
      case Key::PadRightRight: return "R→";
      case Key::Left: return "Left";
      case Key::Right: return "Right";
      case Key::Up: return "Up";
      case Key::Down: return "Down";
      // Returning here keeps a keyboard key, such as Key::Q, from getting its keyboard label on a
      // controller.
      default: return {};
    }
  }
  if (key >= Key::A && key <= Key::Z) return std::string(1, char('A' + (int(key) - int(Key::A))));
  if (key >= Key::Digit0 && key <= Key::Digit9) return std::string(1, char('0' + (int(key) - int(Key::Digit0))));
  switch (key) {
    case Key::Space: return "Space";
    case Key::Escape: return "Esc";
    case Key::F11: return "F11";
    case Key::Enter: return "Enter";
    case Key::Tab: return "Tab";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    // BackTab, the Pad keys and Other have no keyboard label and give an empty string.
    default: return {};
  }
}

}  // namespace eng
