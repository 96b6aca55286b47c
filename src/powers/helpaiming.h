#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The aim target: sweeps back and forth between two end points, more slowly for a
// hero of a higher level.
class Helpaiming : public eng::Behaviour {
 public:
  static constexpr int kMaxAvatarLevel = 4;
  // Each hero level takes this much off the sweep speed.
  static constexpr float kSlowingPerLevel = 2;

  std::vector<eng::ObjectHandle> waypoints;  // set in the scene: entries 0 and 1
  float aimSpeed{};                          // set in the scene
  int wayPointIndexe = 0;

  void Update() override;
  void ChangeIndexe();
  // This frame's speed: `aimSpeed` less 2 per hero level (0 to 4).
  float SweepSpeed() const;
};

// A base speed that the highest hero level would stop or reverse is refused.
constexpr bool ValidAimSpeed(float aimSpeed) {
  return aimSpeed > Helpaiming::kSlowingPerLevel * float(Helpaiming::kMaxAvatarLevel);
}

}  // namespace sl
