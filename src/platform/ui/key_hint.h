#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/input_state.h"

namespace eng {

// A label's words with a key named after them while a keyboard is in use
// ("Deploy rate (Space)"). A finger or a controller has no such key to press, so
// they read the words alone.
class KeyHint : public Behaviour {
 public:
  KeyHint() = default;
  KeyHint(std::string w, Key k) : words(std::move(w)), key(k) {}
  std::string words;
  Key key = Key::Other;

  // What the label says now.
  std::string shown() const;
  void Update() override;
};

}  // namespace eng
