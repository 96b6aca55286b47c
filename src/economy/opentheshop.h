#pragma once
#include "economy/offer_panels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The battle's shop drawer, and the gem and coin panels it opens over a paused battle.
class Opentheshop : public eng::Behaviour, public BattleOfferPanels {
 public:
  bool opened = false;
  eng::ObjectHandle canvas;  // set in the scene
  eng::ObjectHandle shop;    // the object tagged "Shop"
  eng::ObjectHandle shopAnimator;

  void Start() override;

  void OpenShop();
  void CloseShop();
  void OpenOrClose();
  void opengems();
  void opencoins();
};

}  // namespace sl
