#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/key_shortcut.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_overlay.h"

namespace eng::ui {

UiSystem& UiSystem::of(World& world) {
  if (auto* s = world.service<UiSystem>()) return *s;
  auto system = std::make_shared<UiSystem>();
  world.provide<UiSystem>(system.get());
  world.provide<ScreenOverlay>(&UiOverlay::shared());
  world.route_ui_tap = [system](World& w) { return system->route_tap(w); };
  world.pollers.push_back([system](World& w) { system->poll(w); });
  return *system;
}

Vec2 UiSystem::pointer_reference(World& world) const {
  float s = canvas_scale(world.viewport());
  Vec2 p = world.input().pointer_pixels;
  // At scale 2 a pointer at (300, 100) becomes (150, 50); a scale of 0 returns raw pixels instead
  // of dividing by zero.
  return s > 0 ? Vec2{p.x / s, p.y / s} : p;
}

namespace {

float distance_to(Rect r, Vec2 p) {
  float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
  float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
  return std::sqrt(dx * dx + dy * dy);
}

bool under_any(const std::vector<Rect>& covers, Vec2 p) {
  return std::any_of(covers.begin(), covers.end(), [p](const Rect& r) { return r.contains(p); });
}

}  // namespace

// Top to bottom: a touch target drawn under the point takes it, as does the first
// surface (a panel) drawn there. A touch target's grown margin takes it only where
// nothing drawn does: the nearest target when margins overlap, even a target under a
// panel's margin area (the panel never steals a near miss), unless the panel hides
// that target's centre. A modal takes everything below it.
const UiItem* UiSystem::hit(World& world, Vec2 point) {
  collect_ui(world, items_);
  const float grow = min_touch_target(world.viewport());
  thread_local std::vector<Rect> surfaces;  // tappable non-targets above, drawn
  surfaces.clear();
  const UiItem* surface = nullptr;
  const UiItem* nearest = nullptr;
  float nearest_d = 0;
  const UiItem* blocker = nullptr;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->widget) {  // a modal canvas
      blocker = &*it;
      break;
    }
    const Widget& w = *it->widget;
    if (w.tappable() && w.touch_target()) {
      const bool covered = under_any(surfaces, point);
      if (it->rect.contains(point) && !covered) return &*it;
      if (!it->rect.contains(point) && w.hit_rect(it->rect, grow).contains(point) &&
          !under_any(surfaces, it->rect.centre())) {
        float d = distance_to(it->rect, point);
        if (!nearest || d < nearest_d) nearest = &*it, nearest_d = d;
      }
    } else if (w.tappable()) {
      if (!surface && it->rect.contains(point)) surface = &*it;
      surfaces.push_back(it->rect);
    }
    if (w.modal) {
      blocker = &*it;
      break;
    }
  }
  if (nearest) return nearest;
  if (surface) return surface;
  return blocker;
}

bool UiSystem::route_tap(World& world) {
  Vec2 p = pointer_reference(world);
  const UiItem* item = hit(world, p);
  if (!item) return false;
  pressed_ = dragging_ = {};
  pressed_over_ = false;
  if (auto* b = dynamic_cast<Button*>(item->widget); b && b->interactable) {
    pressed_ = b->object().handle();
    pressed_over_ = true;
    pressedAt_ = world.time().unscaled_time;
    held_ = false;
  } else if (auto* s = dynamic_cast<Slider*>(item->widget); s && s->interactable) {
    dragging_ = s->object().handle();
    s->drag_to(p.x, item->rect);
  }
  // Down and up in one frame: a whole tap.
  if (world.input().pointer_up) {
    release(world);
    dragging_ = {};
  }
  return true;
}

void UiSystem::read_keys(World& world) {
  const InputState& in = world.input();
  if (in.pointer_down) keys_in_use_ = false;
  bool keys = std::any_of(in.keys_down.begin(), in.keys_down.end(), [](Key k) { return k != Key::F11; });
  if (!keys) return;
  bool shown = keys_in_use_;
  keys_in_use_ = true;
  pad_in_use_ = in.from_pad;
  press_shortcuts(world);
  focus_.poll(world, shown);
}

void UiSystem::press_shortcuts(World& world) {
  const InputState& in = world.input();
  std::vector<ObjectHandle> pressed;
  collect_ui(world, items_);
  for (const UiItem& it : items_) {
    auto* shortcut = dynamic_cast<KeyShortcut*>(it.widget);
    if (shortcut && shortcut->went_down(in)) pressed.push_back(shortcut->object().handle());
  }
  for (ObjectHandle h : pressed) press(world, h);
}

bool UiSystem::press(World& world, ObjectHandle button) {
  GameObject* o = world.get(button);
  Button* b = o && o->alive() ? o->get<Button>() : nullptr;
  auto rect = o ? reference_rect(*o, world.viewport()) : std::nullopt;
  if (!b || !rect || !b->interactable || !b->on_click) return false;
  const UiItem* item = hit(world, rect->centre());
  if (!item || !item->widget || item->widget->object().handle() != button) return false;
  auto click = b->on_click;  // the handler may destroy the button
  click();
  return true;
}

bool UiSystem::covered(World& world) {
  collect_ui(world, items_);
  return std::any_of(items_.begin(), items_.end(), [](const UiItem& it) { return !it.widget || it.widget->modal; });
}

void UiSystem::poll(World& world) {
  read_keys(world);
  const InputState& in = world.input();
  if (dragging_) {
    if (in.pointer_held || in.pointer_up) drag(world);
    if (!in.pointer_held) dragging_ = {};
  }
  if (pressed_) {
    if (in.pointer_up) {
      release(world);
    } else if (!in.pointer_held) {
      pressed_ = {};  // lost without a release (focus went away)
      pressed_over_ = false;
    } else {
      const UiItem* item = hit(world, pointer_reference(world));
      pressed_over_ = item && item->widget && item->widget->object().handle() == pressed_;
      if (pressed_over_ && !held_ && world.time().unscaled_time - pressedAt_ >= Button::kHoldSeconds) hold(world);
    }
  }
}

void UiSystem::release(World& world) {
  ObjectHandle h = pressed_;
  pressed_ = {};
  pressed_over_ = false;
  // Fires only if the pressed button is still what a tap here would reach.
  const UiItem* item = hit(world, pointer_reference(world));
  if (!item || !item->widget || item->widget->object().handle() != h) return;
  auto* b = dynamic_cast<Button*>(item->widget);
  if (held_) return;  // the hold answered this press
  if (b && b->interactable && b->on_click) {
    auto click = b->on_click;  // the handler may destroy the button
    click();
  }
}

void UiSystem::hold(World& world) {
  GameObject* o = world.get(pressed_);
  auto* b = o ? o->get<Button>() : nullptr;
  if (!b || !b->on_hold) return;  // without a hold of its own, a long press is a click
  held_ = true;
  auto hold = b->on_hold;  // the handler may destroy the button
  hold();
}

void UiSystem::drag(World& world) {
  GameObject* o = world.get(dragging_);
  Slider* s = o && o->alive() ? o->get<Slider>() : nullptr;
  auto rect = o ? reference_rect(*o, world.viewport()) : std::nullopt;
  if (!s || !rect) {
    dragging_ = {};
    return;
  }
  s->drag_to(pointer_reference(world).x, *rect);
}

bool UiSystem::shows_pressed(const GameObject& o) const { return pressed_ && pressed_over_ && o.handle() == pressed_; }

}  // namespace eng::ui
