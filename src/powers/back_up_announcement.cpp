/*
 * Runs one timed sequence from Start: the banner shows, damage drops at 3 s, the banner hides at 5
 * s, and at 8 s the damage returns and the object switches itself off. The list weakened_ carries
 * each unit's old damage from ReduceDamage to NormalizeDamage.
 */
#include "powers/back_up_announcement.h"

#include "base/tags.h"
#include "platform/core/world.h"
#include "units/attack_sword.h"

namespace sl {

void BackUpAnnouncement::Start() { StartSequence(deactivate()); }

void BackUpAnnouncement::Update() {
  RefindTagged(world(), tags::kSwordman, swordmans);
  RefindTagged(world(), tags::kGShieldman, Gshieldmans);
}

void BackUpAnnouncement::ShowConstitutes(bool visible) {
  for (eng::ObjectHandle h : Constitutes)
    if (eng::GameObject* o = world().get(h)) o->SetActive(visible);
}

eng::Sequence BackUpAnnouncement::deactivate() {
  ShowConstitutes(true);
  co_await eng::WaitForSecondsRealtime(kWeakenAfter);
  ReduceDamage();
  co_await eng::WaitForSecondsRealtime(kHideAfter);
  WaitTilReady();
  co_await eng::WaitForSecondsRealtime(kRestoreAfter);
  NormalizeDamage();
  object().SetActive(false);
}

void BackUpAnnouncement::ReduceDamage() {
  // The fighters standing now; those deployed later keep their damage.
  RefindTagged(world(), tags::kSwordman, swordmans);
  RefindTagged(world(), tags::kGShieldman, Gshieldmans);
  for (const UnitList* list : {&swordmans, &Gshieldmans})
    for (eng::ObjectHandle h : *list) {
      eng::GameObject* unit = world().get(h);
      auto* sword = unit ? unit->get<AttackSword>() : nullptr;
      if (!sword) continue;
      // Saved before scaling: a damage of 50 becomes 5, and the stored 50 comes back without the
      // rounding a division by 0.1 could bring.
      weakened_.push_back({h, sword->dammage});
      sword->dammage *= kWeakFactor;
    }
}

void BackUpAnnouncement::NormalizeDamage() {
  for (const Weakened& w : weakened_) {
    // A fighter gone since the weakening is skipped.
    eng::GameObject* unit = world().get(w.unit);
    if (auto* sword = unit ? unit->get<AttackSword>() : nullptr) sword->dammage = w.damage;
  }
  weakened_.clear();
}

void BackUpAnnouncement::WaitTilReady() { ShowConstitutes(false); }

}  // namespace sl
