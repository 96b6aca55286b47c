#pragma once
#include "campaign/transition_core.h"

namespace sl {

// A third transition class, for one more persistent cover.
class Song : public TransitionCore {
 protected:
  int CountSameClass() const override;
};

}  // namespace sl
