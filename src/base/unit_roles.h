#pragma once
// What the match manager and the enemy commander switch on a unit when the order
// changes, and what the battle reads of a unit, as roles that the fighting folders
// implement. Each fighting behaviour derives from the base of its role:
//   AttackSword     : PlayerMeleeAttack      Appoattacksword : EnemyMeleeAttack
//   Attacker        : PlayerBowAttack        appattacker     : EnemyBowAttack
//   gbowman         : PlayerBowShot          bowman          : EnemyBowShot
// and the formation controllers on the match manager object derive from
// DefenceFormation (Defendinposition, sworddefence, Gshieldmandefence),
// OrganisedAttackFormation (Organisedattackbow, Organisedattackshield) or
// EnemyDefenceFormation (Appodefendingpos, Apposworddefend, shieldmanDefnece).
// The switches find them with GameObject::get<Role>() on the unit root.
#include "platform/core/component.h"

namespace sl {

// A behaviour that chases an `attackTarget`; a defence order clears it.
class SwitchableAttack : public eng::Behaviour {
 public:
  virtual void ClearAttackTarget() = 0;
};

class PlayerMeleeAttack : public SwitchableAttack {};
class PlayerBowAttack : public SwitchableAttack {};
class EnemyMeleeAttack : public SwitchableAttack {};
class EnemyBowAttack : public SwitchableAttack {};

// The archers' shooting: switched with the order, has no target of its own to clear.
class PlayerBowShot : public eng::Behaviour {};
class EnemyBowShot : public eng::Behaviour {};

class DefenceFormation : public eng::Behaviour {};
class OrganisedAttackFormation : public eng::Behaviour {};
// The enemy commander holds or releases the enemy's ranks through these.
class EnemyDefenceFormation : public eng::Behaviour {};

// The speed source on every fighter's root (Centralespeed): a health component
// finds its unit's root by it.
class UnitSpeedSource : public eng::Behaviour {
 public:
  virtual float GetSpeed() const = 0;
};

}  // namespace sl
