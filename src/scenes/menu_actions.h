#pragma once
#include <functional>

#include "campaign/open_and_close.h"
#include "campaign/pause_until_close.h"
#include "platform/core/world.h"

namespace sl {

// The menu controller's operations as button actions: every button clicks, then
// does its one thing, while the controller stands.
class MenuActions {
 public:
  MenuActions(eng::World& w, eng::ObjectHandle controller) : w_(w), controller_(controller) {}

  std::function<void()> menu(std::function<void(OpenAndClose&)> op) const {
    return [&w = w_, ch = controller_, op = std::move(op)] {
      if (auto* m = w.get<OpenAndClose>(ch)) {
        m->PlayButtonSound();
        op(*m);
      }
    };
  }
  std::function<void()> difficulty(void (PauseUntilClose::*op)()) const {
    return [&w = w_, ch = controller_, op] {
      if (auto* m = w.get<OpenAndClose>(ch)) m->PlayButtonSound();
      if (auto* d = w.get<PauseUntilClose>(ch)) (d->*op)();
    };
  }
  eng::World& world() const { return w_; }
  eng::ObjectHandle controller() const { return controller_; }

 private:
  eng::World& w_;
  eng::ObjectHandle controller_;
};

}  // namespace sl
