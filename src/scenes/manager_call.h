#pragma once
#include <functional>

#include "battle/scropts_manager.h"
#include "platform/core/world.h"

namespace sl {

// A button's action: one operation of the match manager, while the manager stands.
inline std::function<void()> ManagerCall(eng::World& w, eng::ObjectHandle manager, void (ScroptsManager::*op)()) {
  return [&w, manager, op] {
    if (auto* m = w.get<ScroptsManager>(manager)) (m->*op)();
  };
}

}  // namespace sl
