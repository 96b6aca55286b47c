/*
 * Decides for the enemy side whether to charge or hold. Update refreshes the army lists and their
 * weighted strengths each frame, while the Decide sequence runs Check at its own slower pace and
 * reads those figures. Both paths end in Attack or Defend, which switch the formations and units
 * through the match manager object.
 */
#include "battle/ai.h"

#include <cmath>

#include "base/tags.h"
#include "base/unit_roles.h"
#include "battle/gtower.h"
#include "battle/scropts_manager.h"
#include "platform/core/world.h"

namespace sl {

void Ai::Start() { Generale(); }

void Ai::Generale() { StartSequence(Decide()); }

eng::Sequence Ai::Decide() {
  for (;;) {
    Check();
    // A zero period still waits a frame, so the loop never spins inside one.
    co_await eng::WaitForSecondsRealtime(howFast);
  }
}

void Ai::Update() {
  AreTheyClose();
  const eng::World& w = world();
  // The lists are matched to the ArmyLists members by position, and all share one type, so a
  // swapped pair would still compile and count the wrong units.
  RefindArmies(w, {bowmans, swordmans, Gshieldmans, badbowmans, badswordmans, Bshieldmans});
  numbersOfBads = float(badbowmans.size() + Bshieldmans.size() + badswordmans.size());
  attackCapacity = b * float(badbowmans.size()) + sh * float(Bshieldmans.size()) + s * float(badswordmans.size());
  // howWise is a constant added to the player's strength, so a larger value makes the enemy wait
  // longer. With three bowmen of weight 1 and howWise 2, the defence is 5 and Check needs an
  // attack strength of 6.5.
  defendCapacity = howWise + (b * float(bowmans.size()) + s * float(swordmans.size()) + sh * float(Gshieldmans.size()));
}

std::optional<eng::Vec3> Ai::getClosestEnemy() {
  RefindTagged(world(), tags::kSoldiers, enemies);
  eng::Vec3 me = transform().position();
  std::optional<eng::Vec3> best;
  float best_d = 0;
  for (eng::ObjectHandle h : enemies) {
    eng::GameObject* o = world().get(h);
    if (!o) continue;
    eng::Vec3 p = o->transform().position();
    float d = eng::distance(p, me);
    if (!best || d < best_d) {
      best = p;
      best_d = d;
    }
  }
  return best;
}

// The body is picked by full 3D distance, but the result leaves out z.
std::optional<float> Ai::DistanceToClosest() {
  std::optional<eng::Vec3> p = getClosestEnemy();
  if (!p) return std::nullopt;
  return eng::distance(p->xy(), transform().position().xy());
}

// Runs every frame and can only start an attack; going back to holding is left to the next Check.
void Ai::AreTheyClose() {
  std::optional<float> d = DistanceToClosest();
  if (d && *d <= kCloseDistance) Attack();
}

// Any one reason is enough to attack: a close player body, a strength lead of at least 1.5, or
// twice maxAggregation in numbers (10 units when it is 5). The tower's health is looked up only
// when these fail, and a missing tower gives no reason to attack.
void Ai::Check() {
  std::optional<float> d = DistanceToClosest();
  bool attack = (d && *d < kCloseDistance) || attackCapacity >= defendCapacity + 1.5f ||
                numbersOfBads >= 2.0f * float(maxAggregation);
  if (!attack) {
    eng::GameObject* tower = world().get(enemyTower);
    const auto* gt = tower ? tower->get<Gtower>() : nullptr;
    attack = gt && gt->GetHealth() <= float(finihshHealth);
  }
  if (attack)
    Attack();
  else
    Defend();
}

namespace {
void SwitchFormations(eng::GameObject& manager, bool on) {
  manager.for_each_component<EnemyDefenceFormation>([on](EnemyDefenceFormation& f) { f.enabled = on; });
}
}  // namespace

// The defence formations are released as the units are set to attack; Defend does the reverse.
// Without the manager object neither does anything.
void Ai::Attack() {
  eng::GameObject* m = world().get(scriptManager);
  if (!m) return;
  SwitchFormations(*m, false);
  if (auto* sm = m->get<ScroptsManager>()) {
    sm->ActivateBadswordmans();
    sm->ActivateBadbowmans();
    sm->ActivateBShieldmans();
  }
}

void Ai::Defend() {
  eng::GameObject* m = world().get(scriptManager);
  if (!m) return;
  SwitchFormations(*m, true);
  if (auto* sm = m->get<ScroptsManager>()) {
    sm->DeactivateBadbowmans();
    sm->DeactivateBadswordmans();
    sm->DeactivateBShieldmans();
  }
}

}  // namespace sl
