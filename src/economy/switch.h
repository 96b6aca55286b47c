#pragma once
#include <vector>

#include "economy/upgrade_levels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// One figure per kind and level: only the figure of the stored level shows.
class Switch : public eng::Behaviour, public UpgradeLevels {
 public:
  std::vector<eng::ObjectHandle> swordmans, bowmans, shieldmans, avatars, dragons;  // set in the scene

  void Update() override;

  void SwitchEveything();
  void ActivateEverything();
  void SwitchSwords();
  void SwitchBows();
  void SwitchShields();
  void SwitchAvatar();
  void SwitchDragons();
  void ActifSword();
  void ActifBow();
  void ActifShield();
  void ActifAvatar();
  void ActifDragon();

 private:
  void ReadLevels();
};

// Shows the entry at `level` of `figures` and hides the rest.
void ShowFigureOfLevel(eng::World& world, const std::vector<eng::ObjectHandle>& figures, int level);

}  // namespace sl
