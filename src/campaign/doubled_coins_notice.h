#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// On the campaign map: after the double-coins advert the win panel has already
// gone, so the map confirms the doubled coins once, on arrival, for a few seconds.
class DoubledCoinsNotice : public eng::Behaviour {
 public:
  eng::ObjectHandle notice;  // set in the scene: the panel, hidden at rest
  eng::ObjectHandle label;   // set in the scene: its text
  static constexpr float kShownSeconds = 3.5f;  // real time

  void Start() override;

 private:
  eng::Sequence HideLater();
};

}  // namespace sl
