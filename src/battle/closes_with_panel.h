#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// A page opened over a panel (the pause panel's controls) is closed when the panel
// goes, however it went (resume, Escape), so the panel opens again on itself.
class ClosesWithPanel : public eng::Behaviour {
 public:
  eng::ObjectHandle panel, page;  // set in the scene
  void Update() override;
};

}  // namespace sl
