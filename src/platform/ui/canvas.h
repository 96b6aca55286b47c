#pragma once
#include "platform/core/component.h"

namespace eng {

// The root of a screen-space UI tree. Canvases are drawn by sorting order
// (higher on top; equal ones by creation); their children carry RectTransforms.
class Canvas : public Component {
 public:
  int sorting_order = 0;
  // Catches every tap on the screen that nothing of its own takes, while it is active.
  bool modal = false;
  // Its controls take the keys' focus. A screen played by keys of its own (the
  // battle's HUD) turns it off, so the arrows and Enter stay its own.
  bool keyboard_focus = true;

 protected:
  // The first canvas routes the world's taps through the UI.
  void on_attach() override;
};

}  // namespace eng
