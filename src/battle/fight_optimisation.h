#pragma once
#include "base/unit_lists.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// The fighter counter: how many player fighters live (dying ones count until removed).
class FightOptimisation : public eng::Behaviour {
 public:
  UnitList bowmans, swordmans, Gshieldmans;
  int numberOfFighters = 0;
  eng::ObjectHandle txt;  // set in the scene: the counter label

  void Update() override;
  int GetNumberOfFighters() const { return numberOfFighters; }
  eng::ObjectHandle GetTxt() const { return txt; }
};

}  // namespace sl
