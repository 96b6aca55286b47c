#include "battle/gtower.h"

#include "base/tags.h"
#include "battle/battle_panels.h"
#include "battle/battle_report.h"
#include "battle/destroytower.h"
#include "battle/falling_from_tower.h"
#include "battle/tower_health.h"
#include "camera/camerashake.h"

namespace sl {

void Gtower::Awake() {
  mode = StoredTowerMode(world());
  health = health / float(TowerHealthDivisor(mode));
}

void Gtower::Start() {
  eng::GameObject* enemy = world().find_with_tag(tags::kGoodTower);
  otherTower = enemy ? enemy->handle() : eng::ObjectHandle{};
}

// The first tower at 0 decides the battle. Both at 0 in one frame is a win: the
// enemy tower's fall has already struck down every enemy fighter, and a battle the
// player won on the last blow should not be recorded as nothing.
void Gtower::Update() {
  down_ = Down();
  if (down_ && (falling_ || !EnemyTowerDown())) {
    // The shake lasts until the collapse; the fallen tower stands still.
    if (!collapsed_) SetCameraShake(world(), true);
    if (!falling_) {
      falling_ = true;
      // The battle is decided: its report reads as it stood.
      if (auto* report = BattleReport::Of(world())) report->Close();
      fallFrame_ = world().time().frame;
      StartSequence(Die());
    }
  }
  if (!otherTower.is_null() && !world().get(otherTower)) freeze();
}

bool Gtower::EnemyTowerDown() const {
  if (otherTower.is_null()) return false;
  const eng::GameObject* enemy = world().get(otherTower);
  const auto* tower = enemy ? enemy->get<Destroytower>() : nullptr;
  return !tower || tower->Down();
}

bool Gtower::Decided() const {
  return Down() || winning_ || (!otherTower.is_null() && !world().get(otherTower));
}

void Gtower::StandFirm() {
  if (!falling_) return;
  StopAllSequences();
  falling_ = false;
}

void Gtower::freeze() {
  if (winning_) return;
  winning_ = true;
  StartSequence(waitto());
}

eng::Sequence Gtower::Die() {
  double removal = world().time().unscaled_time + 2;
  co_await eng::WaitForSecondsRealtime(kCollapseStart);
  CollapseTower(world(), towers, smoke, -7.0f);
  collapsed_ = true;
  DropTowerArchers(world(), transform().position().x);
  eng::World& w = world();
  co_await eng::WaitUntil([&w, removal] { return w.time().unscaled_time >= removal - 1e-4; });
  if (auto* enemy = world().find_first<Destroytower>()) enemy->iWon = true;
  world().destroy(object());
}

eng::Sequence Gtower::waitto() {
  if (!world().get(winCanvas)) co_return;
  SetCameraShake(world(), true);
  ShowPanel(world(), winCanvas);
  SilenceBattleMusic(world());
  co_await eng::WaitForSecondsRealtime(4);
  world().set_time_scale(0);
}

}  // namespace sl
