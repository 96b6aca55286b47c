#pragma once
// A world with one canvas and a pointer to press, move and release.
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace uitest {

struct Pointer {
  eng::World& w;
  void down(eng::Vec2 p) {
    w.input().pointer_pixels = p;
    w.input().pointer_down = w.input().pointer_held = true;
    w.frame();
  }
  void move(eng::Vec2 p) {
    w.input().pointer_pixels = p;
    w.frame();
  }
  void up(eng::Vec2 p) {
    w.input().pointer_pixels = p;
    w.input().pointer_held = false;
    w.input().pointer_up = true;
    w.frame();
  }
  void tap(eng::Vec2 p) {
    down(p);
    up(p);
  }
};

inline eng::GameObject& canvas(eng::World& w, int sorting_order = 0, const char* name = "Canvas") {
  eng::GameObject& c = w.create(name);
  c.add<eng::Canvas>().sorting_order = sorting_order;
  return c;
}

// An element of `size` whose top-left corner is at `at` (reference pixels).
template <class T, class... Args>
T& element(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size, Args&&... args) {
  eng::GameObject& o = w.create(name, &parent);
  eng::RectTransform::place(o, {0, 0}, size, at);
  return o.add<T>(std::forward<Args>(args)...);
}

}  // namespace uitest
