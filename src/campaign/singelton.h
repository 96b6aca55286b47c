#pragma once
#include "campaign/transition_core.h"

namespace sl {

// The simple transition that every menu addresses: its target is `next`.
class Singelton : public TransitionCore {
 protected:
  int CountSameClass() const override;
  bool HonoursOutOfMap() const override { return true; }
};

}  // namespace sl
