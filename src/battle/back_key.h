#pragma once
#include "platform/core/component.h"

namespace sl {

// The back key in a battle, and the window losing focus. Escape does the
// answer of the panel on top: an end-of-battle panel's continue (never the
// pause, whose quit records nothing and whose resume would lift the freeze),
// a shop panel's close, the pause panel's resume; with none open it pauses.
// Losing focus only pauses, and only while the battle runs.
class BackKey : public eng::Behaviour {
 public:
  // Set in the scene: a scene cover is coming down or lifting (it takes the key).
  bool (*coverRunning)(const eng::World&) = nullptr;

  void Update() override;

  // No end, shop or pause panel is open.
  bool BattleRuns() const;
};

}  // namespace sl
