#include "battle/destroytower.h"

#include "base/tags.h"
#include "battle/battle_panels.h"
#include "battle/battle_report.h"
#include "battle/falling_from_tower.h"
#include "battle/gtower.h"
#include "battle/tower_health.h"
#include "camera/camerashake.h"
#include "platform/animation/animator.h"

namespace sl {

void Destroytower::Awake() {
  mode = StoredTowerMode(world());
  health = health / float(TowerHealthDivisor(mode));
}

void Destroytower::Start() {
  defensiveBowmans.clear();
  world().for_each_with_tag(tags::kDefensiveBow, [&](eng::GameObject& o) { defensiveBowmans.push_back(o.handle()); });
}

void Destroytower::Update() {
  if (!losing_ && !otherTower.is_null() && !world().get(otherTower)) {
    losing_ = true;
    Loosing();
  }

  const eng::World& w = world();
  eng::GameObject* drag = w.find_with_tag(tags::kDragon);
  dragon = drag ? drag->handle() : eng::ObjectHandle{};
  RefindArmies(w, {bowmans, swordmans, Gshieldmans, badbowmans, badswordmans, Bshieldmans});

  down_ = Down();
  if (down_ && (falling_ || !LossCameFirst())) {
    // The shake lasts until the collapse; the fallen tower stands still.
    if (!collapsed_) SetCameraShake(world(), true);
    if (!falling_) {
      falling_ = true;
      // The battle is decided: its report reads as it stood.
      if (auto* report = BattleReport::Of(world())) report->Close();
      // A player tower that began to fall in this same frame stands: the win holds.
      if (auto* player = world().get(otherTower))
        if (auto* tower = player->get<Gtower>()) tower->StandFirm();
      StartSequence(Die());
    }
    if (drag) drag->SetActive(false);
    MarkDead(w, badbowmans);
    MarkDead(w, Bshieldmans);
    MarkDead(w, badswordmans);
    for (eng::ObjectHandle h : spawners)
      if (auto* s = w.get(h)) s->SetActive(false);
    return;
  }
  if (iWon) {
    MarkDead(w, bowmans);
    MarkDead(w, Gshieldmans);
    MarkDead(w, swordmans);
  }
}

bool Destroytower::LossCameFirst() const {
  if (otherTower.is_null()) return false;
  const eng::GameObject* player = world().get(otherTower);
  const auto* tower = player ? player->get<Gtower>() : nullptr;
  return !tower || tower->FellBefore(world().time().frame);
}

bool Destroytower::Decided() const {
  return Down() || iWon || losing_ || (!otherTower.is_null() && !world().get(otherTower));
}

void Destroytower::KillDefensiveBows() {
  for (eng::ObjectHandle h : defensiveBowmans)
    if (auto* bow = world().get(h)) bow->SetActive(false);
}

void Destroytower::Loosing() { StartSequence(lost()); }

// The collapse plays inside the 2 s, so the player sees the tower down (and its archer
// fall) before the win panel comes up on its removal.
eng::Sequence Destroytower::Die() {
  double removal = world().time().unscaled_time + 2;
  co_await eng::WaitForSecondsRealtime(kCollapseStart);
  CollapseTower(world(), towers, smoke, 7.0f);
  collapsed_ = true;
  DropTowerArchers(world(), transform().position().x);
  eng::World& w = world();
  co_await eng::WaitUntil([&w, removal] { return w.time().unscaled_time >= removal - 1e-4; });
  world().destroy(object());
}

eng::Sequence Destroytower::lost() {
  if (!world().get(looseCanvas)) co_return;
  KillDefensiveBows();
  ShowPanel(world(), looseCanvas);
  SilenceBattleMusic(world());
  co_await eng::WaitForSecondsRealtime(5);
  world().set_time_scale(0);
}

}  // namespace sl
