#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/input_state.h"

namespace eng {

// A key as scripts and settings write it, in lower case: "space", "shift+tab", "q",
// "pad-a" (a controller's own names start "pad-"; "pad-b" and "pad-start" are
// Escape as the controller sends it).
struct NamedKey {
  Key key = Key::Other;
  bool pad = false;
};
std::optional<NamedKey> KeyNamed(std::string_view name);
// Every name KeyNamed reads, for messages.
std::string KeyNameList();

// What a key hint shows: "Q", "Space", "Esc"; on a controller its button's name
// ("A", "LB", "B"), empty for a key a controller has not.
std::string KeyLabel(Key key, bool pad);

}  // namespace eng
