#pragma once
// The panels of the loaded screen, for tests that open each one: whatever holds a
// window's shade (every menu panel and battle window has one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace sltest {

inline std::vector<eng::GameObject*> ScreenPanels(eng::World& w) {
  std::vector<eng::Image*> images;
  w.find_all(images, true);
  std::vector<eng::GameObject*> out;
  for (eng::Image* i : images) {
    const std::string& n = i->object().name();
    if (n.size() > 6 && n.compare(n.size() - 6, 6, " shade") == 0 && i->object().parent())
      out.push_back(i->object().parent());
  }
  return out;
}

// The screen with every panel closed, `check(nullptr)`; then each panel opened in turn
// with what holds it (a canvas of its own), `check(panel)`, and all closed again after.
// `frames(n)` runs n frames.
template <class Frames, class Check>
void EachPanelOpen(eng::World& w, Frames frames, Check check) {
  const std::vector<eng::GameObject*> panels = ScreenPanels(w);
  for (eng::GameObject* p : panels) p->SetActive(false);
  frames(1);
  check(static_cast<const eng::GameObject*>(nullptr));
  for (eng::GameObject* p : panels) {
    SCOPED_TRACE(p->name());
    std::vector<eng::GameObject*> opened;
    for (eng::GameObject* q = p; q; q = q->parent())
      if (!q->active_self()) opened.push_back(q);
    for (eng::GameObject* q : opened) q->SetActive(true);
    frames(1);
    check(static_cast<const eng::GameObject*>(p));
    for (eng::GameObject* q : opened) q->SetActive(false);
    frames(1);
  }
}

}  // namespace sltest
