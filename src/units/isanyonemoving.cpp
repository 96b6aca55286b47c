#include "units/isanyonemoving.h"

#include <algorithm>

#include "base/tags.h"
#include "base/unit_roles.h"
#include "battle/attackordefend.h"
#include "battle/scropts_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "units/formation_steps.h"
#include "units/give_order.h"
#include "units/organisedattackbow.h"
#include "units/organisedattackshield.h"
#include "units/unit_steps.h"

namespace sl {

namespace {

bool Off(const eng::Behaviour* b) { return !b || !b->enabled; }

// A newcomer walks to the reference's x at a height drawn afresh every step.
void CatchUp(eng::World& w, eng::GameObject& u, float refX, float low, float high) {
  eng::Animator* anim = u.get<eng::Animator>();
  SetFlag(anim, "organised", false);
  SetFlag(anim, "isMoving", true);
  float h = w.random().range_float(low, high);
  StepTowards(u.transform(), {refX, h, 0}, UnitSpeed(u) * w.time().delta_time);
}

bool WithBlockBow(const eng::GameObject& b, float refX) { return std::abs(b.transform().position().x - refX) < 1; }
bool WithBlockShield(const eng::GameObject& s, float refX) { return s.transform().position().x - refX >= 0; }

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
    // The march moves the block and its newcomers: their own fight stays off.
    HoldOwnFight<PlayerBowAttack>(w, bowmans);
    HoldOwnFight<PlayerBowShot>(w, bowmans);
    HoldOwnFight<PlayerMeleeAttack>(w, shieldmans);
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

float Isanyonemoving::WallPace() const {
  const eng::GameObject* ref = Reference();
  return ref ? UnitSpeed(*ref) * world().time().delta_time : 0.0f;
}

void Isanyonemoving::NewComersBows() {
  eng::World& w = world();
  eng::GameObject* ref = Reference();
  if (!ref) return;
  float refX = ref->transform().position().x;
  bool any = false;
  for (eng::ObjectHandle h : bowmans) {
    eng::GameObject* b = w.get(h);
    if (!b) continue;
    float gap = std::abs(b->transform().position().x - refX);
    if (gap > 1) {
      CatchUp(w, *b, refX, -6, -4);
    } else if (gap < 1) {
      SetFlag(b->get<eng::Animator>(), "isMoving", false);
      any = true;
    }
  }
  if (any) MoveBowss();
}

void Isanyonemoving::NewComersshields() {
  eng::World& w = world();
  eng::GameObject* ref = Reference();
  if (!ref) return;
  float refX = ref->transform().position().x;
  bool any = false;
  for (eng::ObjectHandle h : shieldmans) {
    eng::GameObject* s = w.get(h);
    if (!s) continue;
    if (WithBlockShield(*s, refX)) {
      SetFlag(s->get<eng::Animator>(), "isMoving", false);
      any = true;
    } else {
      CatchUp(w, *s, refX, -5, -3.7f);
    }
  }
  if (any) MoveShields();
}

// One push of a kind: every unit advances towards `target`'s x at its own height by
// the wall's pace, so the block marches as one; a newcomer still catching up is
// carried along besides its own walk towards the reference, and joins at its own
// speed. Units with the block march in step ("organised").
void Isanyonemoving::MoveBowss() { Push(bowmans, WithBlockBow); }
void Isanyonemoving::MoveShields() { Push(shieldmans, WithBlockShield); }

void Isanyonemoving::Push(const UnitList& units, bool (*withBlock)(const eng::GameObject&, float)) {
  eng::World& w = world();
  eng::GameObject* ref = Reference();
  if (!ref) return;
  float refX = ref->transform().position().x, pace = WallPace();
  for (eng::ObjectHandle h : units) {
    eng::GameObject* u = w.get(h);
    if (!u) continue;
    if (withBlock(*u, refX)) SetFlag(u->get<eng::Animator>(), "organised", true);
    eng::Transform& t = u->transform();
    StepTowards(t, {target.x, t.position().y, 0}, pace);
  }
}

// The shield wall leads: the block takes up the attack when one of its shield-men
// touches an enemy body or stands at the enemy tower. Bowmen seeing a target from
// behind the wall do not end the march.
bool Isanyonemoving::MetTheEnemy() const {
  const eng::World& w = world();
  const eng::GameObject* tower = w.find_with_tag(tags::kGoodTower);
  for (eng::ObjectHandle h : shieldmans) {
    const eng::GameObject* u = w.get(h);
    if (!u) continue;
    eng::Vec3 p = u->transform().position();
    if (tower && p.x >= tower->transform().position().x - kTowerReach) return true;
    bool touching = false;
    w.for_each_with_tag(tags::kEnemy, [&](const eng::GameObject& e) {
      if (!touching && Distance2(p, e.transform().position()) <= kContact) touching = true;
    });
    if (touching) return true;
  }
  return false;
}

void StandDownMarch(eng::GameObject& manager) {
  if (auto* watch = manager.get<Isanyonemoving>()) {
    watch->StopAllSequences();
    watch->enabled = false;
    // Out of the march, the units' own steps say whether they walk.
    eng::World& w = manager.world();
    for (const UnitList* units : {&watch->shieldmans, &watch->bowmans})
      for (eng::ObjectHandle h : *units)
        if (eng::GameObject* u = w.get(h)) SetFlag(u->get<eng::Animator>(), "organised", false);
  }
  if (auto* bows = manager.get<Organisedattackbow>()) bows->IsAnyoneMoving = true;
  if (auto* shields = manager.get<Organisedattackshield>()) shields->IsAnyoneMoving = true;
}

}  // namespace sl
