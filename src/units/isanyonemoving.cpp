#include "units/isanyonemoving.h"

#include <algorithm>

#include "battle/attackordefend.h"
#include "battle/scropts_manager.h"
#include "battle/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "units/formation_steps.h"
#include "units/organisedattackbow.h"
#include "units/organisedattackshield.h"
#include "units/unit_steps.h"

namespace sl {

namespace {

bool Off(const eng::Behaviour* b) { return !b || !b->enabled; }

// One push of a whole kind: each unit of the block advances towards `goalX` at its
// own height by its share of the kind's speed.
void Push(eng::World& w, const UnitList& units, float goalX) {
  float n = float(std::max<size_t>(units.size(), 1));
  for (eng::ObjectHandle h : units) {
    eng::GameObject* u = w.get(h);
    if (!u) continue;
    SetFlag(u->get<eng::Animator>(), "organised", true);
    eng::Transform& t = u->transform();
    StepTowards(t, {goalX, t.position().y, 0}, UnitSpeed(*u) * w.time().delta_time / n);
  }
}

// A newcomer walks to the reference's x at a height drawn afresh every step.
void CatchUp(eng::World& w, eng::GameObject& u, float refX, float low, float high) {
  eng::Animator* anim = u.get<eng::Animator>();
  SetFlag(anim, "organised", false);
  SetFlag(anim, "isMoving", true);
  float h = w.random().range_float(low, high);
  StepTowards(u.transform(), {refX, h, 0}, UnitSpeed(u) * w.time().delta_time);
}

}  // namespace

void Isanyonemoving::Update() {
  eng::World& w = world();
  target = {100, 100};
  RefindTagged(w, tags::kGShieldman, shieldmans);
  RefindTagged(w, tags::kBowman, bowmans);
  auto* bows = object().get<Organisedattackbow>();
  auto* shields = object().get<Organisedattackshield>();
  if (bows && shields && !bows->IsAnyoneMoving && !shields->IsAnyoneMoving && !what) StartSequence(Ready());
  if (Off(bows) && Off(shields) && Off(object().get<ScroptsManager>())) {
    NewComersBows();
    NewComersshields();
    if (MetTheEnemy())
      if (auto* flags = object().get<Attackordefend>()) GiveOrder(*flags, Order::Attack);
  }
}

eng::Sequence Isanyonemoving::Ready() {
  co_await eng::WaitForSecondsRealtime(2);
  if (auto* bows = object().get<Organisedattackbow>()) bows->enabled = false;
  if (auto* shields = object().get<Organisedattackshield>()) shields->enabled = false;
  if (!what)
    if (auto* manager = object().get<ScroptsManager>()) manager->enabled = false;
}

eng::GameObject* Isanyonemoving::Reference() const {
  return shieldmans.empty() ? nullptr : world().get(shieldmans.front());
}

void Isanyonemoving::NewComersBows() {
  eng::World& w = world();
  for (eng::ObjectHandle h : bowmans) {
    eng::GameObject* ref = Reference();
    eng::GameObject* b = w.get(h);
    if (!ref || !b) continue;
    float gap = std::abs(b->transform().position().x - ref->transform().position().x);
    if (gap > 1) {
      CatchUp(w, *b, ref->transform().position().x, -6, -4);
    } else if (gap < 1) {
      SetFlag(b->get<eng::Animator>(), "isMoving", false);
      MoveBowss();
    }
  }
}

void Isanyonemoving::NewComersshields() {
  eng::World& w = world();
  for (eng::ObjectHandle h : shieldmans) {
    eng::GameObject* ref = Reference();
    eng::GameObject* s = w.get(h);
    if (!ref || !s) continue;
    if (s->transform().position().x - ref->transform().position().x >= 0) {
      SetFlag(s->get<eng::Animator>(), "isMoving", false);
      MoveShields();
    } else {
      CatchUp(w, *s, ref->transform().position().x, -5, -3.7f);
    }
  }
}

void Isanyonemoving::MoveBowss() { Push(world(), bowmans, target.x); }
void Isanyonemoving::MoveShields() { Push(world(), shieldmans, target.x); }

bool Isanyonemoving::MetTheEnemy() const {
  const eng::World& w = world();
  const eng::GameObject* tower = w.find_with_tag(tags::kGoodTower);
  auto met = [&](const UnitList& units, float reach) {
    for (eng::ObjectHandle h : units) {
      const eng::GameObject* u = w.get(h);
      if (!u) continue;
      eng::Vec3 p = u->transform().position();
      if (tower && p.x >= tower->transform().position().x - kTowerReach) return true;
      bool near = false;
      w.for_each_with_tag(tags::kEnemy, [&](const eng::GameObject& e) {
        if (!near && Distance2(p, e.transform().position()) <= reach) near = true;
      });
      if (near) return true;
    }
    return false;
  };
  return met(shieldmans, kStrikeReach) || met(bowmans, kShotReach);
}

void StandDownMarch(eng::GameObject& manager) {
  if (auto* watch = manager.get<Isanyonemoving>()) {
    watch->StopAllSequences();
    watch->enabled = false;
  }
  if (auto* bows = manager.get<Organisedattackbow>()) bows->IsAnyoneMoving = true;
  if (auto* shields = manager.get<Organisedattackshield>()) shields->IsAnyoneMoving = true;
}

}  // namespace sl
