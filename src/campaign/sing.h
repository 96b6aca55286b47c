#pragma once
#include "campaign/transition_core.h"

namespace sl {

// The cloud cover of the battle start: a transition of its own class, so that
// it persists beside the Singelton.
class Sing : public TransitionCore {
 protected:
  int CountSameClass() const override;
};

}  // namespace sl
