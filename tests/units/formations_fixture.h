/*
 * Assembles the world for the formation tests: one manager object holds the order flags and the
 * controllers of both sides, and each formation controller gets its own table of slots. They start
 * disabled, so a test chooses which of them act, through an order or by enabling them itself.
 */
#pragma once
// A battle world with the match manager object carrying the order flags and every
// formation controller of both sides, with the scene's slot tables.
#include "battle/attackordefend.h"
#include "battle/scropts_manager.h"
#include "scenes/formation_slots.h"
#include "units/appodefendingpos.h"
#include "units/apposworddefend.h"
#include "units/defendinposition.h"
#include "units/give_order.h"
#include "units/gshieldmandefence.h"
#include "units/isanyonemoving.h"
#include "units/organisedattackbow.h"
#include "units/organisedattackshield.h"
#include "units/shieldman_defnece.h"
#include "units/sworddefence.h"
#include "units_fixture.h"

namespace sltest {

// Members are initialised in this order: the manager must exist before components are added to it,
// and the slots before the controllers copy them.
struct FormationWorld : UnitsWorld {
  eng::GameObject& manager = w.create("manager");
  sl::Attackordefend& flags = manager.add<sl::Attackordefend>();
  sl::ScroptsManager& sm = manager.add<sl::ScroptsManager>();
  sl::FormationSlots slots = sl::BuildFormationSlots(w, 16, 16);
  sl::Defendinposition& bowDefence = off<sl::Defendinposition>(slots.bow);
  sl::sworddefence& swordDefence = off<sl::sworddefence>(slots.sword);
  sl::Gshieldmandefence& shieldDefence = off<sl::Gshieldmandefence>(slots.shield);
  sl::Organisedattackbow& bowBlock = off<sl::Organisedattackbow>(slots.blockBow);
  sl::Organisedattackshield& shieldBlock = off<sl::Organisedattackshield>(slots.blockShield);
  sl::Isanyonemoving& watch = manager.add<sl::Isanyonemoving>();
  sl::Appodefendingpos& enemyBows = off<sl::Appodefendingpos>(slots.enemyBow);
  sl::Apposworddefend& enemySwords = off<sl::Apposworddefend>(slots.enemySword);
  sl::shieldmanDefnece& enemyShields = off<sl::shieldmanDefnece>(slots.enemyShield);

  // This one is added without off() and its slot list, so it is disabled here.
  FormationWorld() { watch.enabled = false; }

  template <class T>
  T& off(const sl::SlotList& positions) {
    // The slots are set and the controller disabled before any frame has run, so it cannot act
    // with an empty table.
    T& c = manager.add<T>();
    c.positions = positions;
    c.enabled = false;
    return c;
  }
  void order(sl::Order o) { sl::GiveOrder(flags, o); }
  // Nothing is checked here: i must lie inside the list and its slot must still exist.
  eng::Vec3 slot(const sl::SlotList& list, int i) const { return w.get(list[size_t(i)])->transform().position(); }
  static eng::Vec3 at(const eng::GameObject& u) { return u.transform().position(); }
  static bool flag(const eng::GameObject& u, const char* name) { return u.get<eng::Animator>()->GetBool(name); }
};

}  // namespace sltest
