/*
 * Moves a keyboard or controller focus over the UI's controls and acts on the focused one. When a
 * relevant key goes down, poll rebuilds the reading order through reachable, finds the focused
 * object in it, and then moves, steps a slider or presses a button. The focus is kept as an object
 * handle between calls, since the item pointers are rebuilt each time. At most one key acts per
 * poll.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <iterator>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"

namespace eng::ui {

namespace {

constexpr float kSliderStep = 0.1f;

enum class Move { None, Next, Previous, Press, SliderUp, SliderDown };

// On a slider, Left and Right change the value, so only Tab, BackTab, Up and Down lead away from
// it.
Move move_of(Key k, bool on_slider) {
  switch (k) {
    case Key::Tab:
    case Key::Down: return Move::Next;
    case Key::BackTab:
    case Key::Up: return Move::Previous;
    case Key::Right: return on_slider ? Move::SliderUp : Move::Next;
    case Key::Left: return on_slider ? Move::SliderDown : Move::Previous;
    case Key::Enter:
    case Key::Space:
    case Key::PadA: return Move::Press;
    default: return Move::None;
  }
}

// Lets poll return before it collects the UI. It has to list each key that move_of maps to a move:
// a key added only there would do nothing when pressed alone.
bool moves_focus(Key k) {
  return k == Key::Tab || k == Key::BackTab || k == Key::Up || k == Key::Down || k == Key::Left ||
         k == Key::Right || k == Key::Enter || k == Key::Space || k == Key::PadA;
}

}  // namespace

// The pointers in `out` point into `all`, so the caller must keep `all` alive and unchanged for as
// long as it uses them.
void FocusNavigator::reachable(World& world, std::vector<UiItem>& all, std::vector<const UiItem*>& out) {
  out.clear();
  collect_ui(world, all);
  size_t first = 0;
  // Searches from the top down, and an item without a widget stops it just as a modal widget does.
  // The test comes before the decrement, so index 0 is visited and an empty list is skipped.
  for (size_t i = all.size(); i-- > 0;) {
    if (!all[i].widget || all[i].widget->modal) {
      first = i;
      break;
    }
  }
  for (size_t i = first; i < all.size(); ++i) {
    const UiItem& it = all[i];
    if (!it.widget || !it.widget->focusable() || !it.canvas->keyboard_focus) continue;
    if (it.rect.w <= 0 || it.rect.h <= 0) continue;
    out.push_back(&it);
  }
  // Rows first: a control whose middle is within half the row's first control's
  // height of that middle reads on the same row.
  std::stable_sort(out.begin(), out.end(),
                   [](const UiItem* a, const UiItem* b) { return a->rect.centre().y < b->rect.centre().y; });
  std::vector<int> row(out.size(), 0);
  float row_y = 0, row_half = -1;
  int r = -1;
  for (size_t i = 0; i < out.size(); ++i) {
    float y = out[i]->rect.centre().y;
    // Measured from the row's first control, not the previous one, so a slanting line of controls
    // cannot drift into one long row. With a first centre at 100 and height 60, a centre at 130
    // joins the row and one at 131 starts the next.
    if (r < 0 || y - row_y > row_half) {
      ++r;
      row_y = y;
      row_half = out[i]->rect.h * 0.5f;
    }
    row[i] = r;
  }
  std::vector<size_t> index(out.size());
  for (size_t i = 0; i < index.size(); ++i) index[i] = i;
  // Rows are numbered before this sort because comparing pairs by a tolerance would not give a
  // consistent order: A could match B and B match C while A and C differ.
  std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) {
    if (row[a] != row[b]) return row[a] < row[b];
    return out[a]->rect.centre().x < out[b]->rect.centre().x;
  });
  std::vector<const UiItem*> sorted;
  sorted.reserve(out.size());
  for (size_t i : index) sorted.push_back(out[i]);
  out.swap(sorted);
  follow_chain(out);
}

// Gathers the controls with a positive focus_order at the place of the first of them. With A, B
// (2), C, D (1) in reading order, the result is A, D, B, C. Equal numbers keep their reading
// order.
void FocusNavigator::follow_chain(std::vector<const UiItem*>& order) {
  auto chained = [](const UiItem* it) { return it->widget->focus_order > 0; };
  auto first = std::find_if(order.begin(), order.end(), chained);
  if (first == order.end()) return;
  std::vector<const UiItem*> chain;
  std::copy_if(first, order.end(), std::back_inserter(chain), chained);
  std::stable_sort(chain.begin(), chain.end(),
                   [](const UiItem* a, const UiItem* b) { return a->widget->focus_order < b->widget->focus_order; });
  // Kept as an index because erase and insert invalidate iterators. Nothing before it is chained,
  // so the erase does not shift it.
  const long at = first - order.begin();
  order.erase(std::remove_if(order.begin() + at, order.end(), chained), order.end());
  order.insert(order.begin() + at, chain.begin(), chain.end());
}

void FocusNavigator::poll(World& world, bool shown) {
  const InputState& in = world.input();
  if (std::none_of(in.keys_down.begin(), in.keys_down.end(), moves_focus)) return;
  reachable(world, items_, order_);
  // Fails when the focused control is gone or out of reach, as when a modal opens over it; the
  // focus then restarts at the first control.
  auto at = std::find_if(order_.begin(), order_.end(),
                         [&](const UiItem* it) { return it->widget->object().handle() == focused_; });
  if (at == order_.end()) {
    // Nothing focused here yet: the first key shows the ring on the first control.
    focused_ = order_.empty() ? ObjectHandle{} : order_.front()->widget->object().handle();
    return;
  }
  if (!shown) return;  // the ring comes back where it was
  const UiItem& item = **at;
  auto* slider = dynamic_cast<Slider*>(item.widget);
  // The first key with a move ends the poll; keys that map to None are passed over.
  for (Key k : in.keys_down) {
    switch (move_of(k, slider != nullptr)) {
      case Move::Next: move(order_, +1); return;
      case Move::Previous: move(order_, -1); return;
      case Move::SliderUp: slider->step(kSliderStep); return;
      case Move::SliderDown: slider->step(-kSliderStep); return;
      case Move::Press: press(item); return;
      case Move::None: break;
    }
  }
}

void FocusNavigator::move(const std::vector<const UiItem*>& order, int by) {
  auto at = std::find_if(order.begin(), order.end(),
                         [&](const UiItem* it) { return it->widget->object().handle() == focused_; });
  // Adding n before the remainder keeps a step back from going negative: from 0 of 5, -1 gives 4.
  // The focused control must be in `order`, which poll has checked, so n is not 0 here.
  long n = long(order.size());
  long i = ((at - order.begin()) + by + n) % n;
  focused_ = order[size_t(i)]->widget->object().handle();
}

void FocusNavigator::press(const UiItem& item) {
  auto* b = dynamic_cast<Button*>(item.widget);
  // A focused slider also ends up here on Enter, and nothing happens.
  if (!b || !b->interactable || !b->on_click) return;
  auto click = b->on_click;  // the handler may destroy the button
  click();
}

}  // namespace eng::ui
