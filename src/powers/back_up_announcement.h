#pragma once
#include <vector>

#include "base/unit_lists.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The backup announcement: shows its banner for a few seconds and shakes the
// player's melee fighters: from 3 s to 8 s after it starts, those standing at the
// 3 s mark strike with a tenth of their damage.
class BackUpAnnouncement : public eng::Behaviour {
 public:
  static constexpr float kWeakenAfter = 3;
  static constexpr float kHideAfter = 2;
  static constexpr float kRestoreAfter = 3;
  static constexpr float kWeakFactor = 0.1f;

  std::vector<eng::ObjectHandle> Constitutes;  // set in the scene: the banner's objects
  UnitList swordmans;
  UnitList Gshieldmans;

  void Start() override;
  void Update() override;

  eng::Sequence deactivate();
  void ReduceDamage();
  void NormalizeDamage();
  void WaitTilReady();

 private:
  void ShowConstitutes(bool visible);
  struct Weakened {
    eng::ObjectHandle unit;
    float damage;  // before the announcement: given back exactly
  };
  std::vector<Weakened> weakened_;
};

}  // namespace sl
