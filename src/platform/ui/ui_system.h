#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/ui_tree.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

// Routes the pointer through the UI: a press goes to the topmost element under
// it (or a modal), a button fires on release over itself, a slider follows a drag.
// One per world, made by the first canvas; the world's hooks own it.
class UiSystem {
 public:
  static UiSystem& of(World& world);

  // The pointer went down: true when the UI takes it (no world tap then).
  bool route_tap(World& world);
  // Every frame: releases and drags of what was pressed in an earlier frame.
  void poll(World& world);

  // What a tap at this reference point would reach: a tappable element or a
  // modal; null when the tap falls through to the world.
  const UiItem* hit(World& world, Vec2 point);
  bool shows_pressed(const GameObject& o) const;
  Vec2 pointer_reference(World& world) const;

  // A key or a controller was used since the last tap or click: the focus ring
  // and the key hints show, with a controller's names when it was one.
  bool keys_in_use() const { return keys_in_use_; }
  bool pad_in_use() const { return pad_in_use_; }
  // The control the focus rests on, when the ring shows; none otherwise.
  ObjectHandle focused() const { return keys_in_use_ ? focus_.focused() : ObjectHandle{}; }
  // Presses a button for a key, as a tap would, when a tap on it would reach it
  // now (no open panel covers it); false when it did not.
  bool press(World& world, ObjectHandle button);
  // An open modal (a panel, a running transition) takes every tap now.
  bool covered(World& world);

 private:
  void release(World& world);
  void hold(World& world);
  void drag(World& world);
  void read_keys(World& world);
  void press_shortcuts(World& world);
  std::vector<UiItem> items_;
  ObjectHandle pressed_;
  double pressedAt_ = 0;  // real time of the press
  bool held_ = false;     // the press became a hold: its release clicks nothing
  ObjectHandle dragging_;
  bool pressed_over_ = false;
  FocusNavigator focus_;
  bool keys_in_use_ = false;
  bool pad_in_use_ = false;
};

}  // namespace eng::ui
