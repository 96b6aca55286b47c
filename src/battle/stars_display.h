#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The player's battle resource: grows with real time up to a little over 6 and is
// shown as a whole number on the label of the same object.
class StarsDisplay : public eng::Behaviour {
 public:
  float timeScale = 1;
  int stars = 0;
  float star = 0;
  eng::ObjectHandle starsText;
  float resourceSpeed{};  // set in the scene

  void Start() override;
  void Update() override;

  void SpendStars(float cost);
  int GetStar() const { return stars; }
  void SetresourceSpeed(float factor) { resourceSpeed *= factor; }
  void AddStar();
  void QuelBug();
};

}  // namespace sl
