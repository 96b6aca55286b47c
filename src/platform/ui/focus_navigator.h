#pragma once
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/ui_tree.h"

namespace eng {
class World;
}

namespace eng::ui {

// The keys' way through a screen: the arrows and Tab move the focus over the
// focusable controls in reading order (rows top to bottom, each left to right;
// a chain of `focus_order` in its own order, where its first control reads),
// left and right step a focused slider, Enter, Space or a controller's A press.
// Only the topmost open modal's controls, and what stands above it, are reached,
// so an open panel keeps the focus inside it.
class FocusNavigator {
 public:
  // `shown`: the ring was showing before this frame's keys; if not, the first key
  // only shows it again.
  void poll(World& world, bool shown);
  ObjectHandle focused() const { return focused_; }
  // The controls the focus may reach now, in reading order.
  static void reachable(World& world, std::vector<UiItem>& all, std::vector<const UiItem*>& out);

 private:
  static void follow_chain(std::vector<const UiItem*>& order);
  void move(const std::vector<const UiItem*>& order, int by);
  void press(const UiItem& item);
  ObjectHandle focused_;
  std::vector<UiItem> items_;
  std::vector<const UiItem*> order_;
};

}  // namespace eng::ui
