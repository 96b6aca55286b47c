#pragma once
#include <functional>

#include "campaign/flagposition.h"
#include "campaign/levelmanager.h"
#include "platform/core/world.h"

namespace sl {

// The map's operations as button actions, each with its click: the flag's
// Flagposition, and the panels of the first level spot's Levelmanager.
class MapActions {
 public:
  MapActions(eng::World& w, eng::ObjectHandle flag) : w_(w), flag_(flag) {}
  // The spot whose Levelmanager opens and closes the map's panels.
  void set_panel_spot(eng::ObjectHandle spot) { spot_ = spot; }

  std::function<void()> click(std::function<void(Flagposition&)> op) const {
    return [&w = w_, fh = flag_, op = std::move(op)] {
      if (auto* m = w.get<Flagposition>(fh)) {
        m->PlayButtonSound();
        op(*m);
      }
    };
  }
  std::function<void()> panel(std::function<void(Levelmanager&)> op) const {
    return [&w = w_, fh = flag_, spot = spot_, op = std::move(op)] {
      if (auto* m = w.get<Flagposition>(fh)) m->PlayButtonSound();
      if (auto* l = w.get<Levelmanager>(spot)) op(*l);
    };
  }
  eng::World& world() const { return w_; }
  eng::ObjectHandle flag() const { return flag_; }
  eng::ObjectHandle panel_spot() const { return spot_; }

 private:
  eng::World& w_;
  eng::ObjectHandle flag_;
  eng::ObjectHandle spot_;
};

}  // namespace sl
