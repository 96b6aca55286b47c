#pragma once
// The panels of the loaded screen, for tests that open each one: whatever holds a
// window's shade (every menu panel and battle window has one).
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

}  // namespace sltest
