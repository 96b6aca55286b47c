#include "camera/environement_manager.h"

#include "camera/birds.h"
#include "platform/core/object.h"

namespace sl {

void EnvironementManager::Draw() {
  numberOfBirds = dice.range_int(1, 8);
  secondsToSpawn = float(dice.range_int(0, 30));
  ySpawn = float(dice.range_int(0, 3));
  secondsToReapeat = float(dice.range_int(0, 15));
}

void EnvironementManager::Start() {
  Draw();
  StartSequence(SpawnBird());
}

void EnvironementManager::Update() { Draw(); }

eng::Sequence EnvironementManager::SpawnBird() {
  for (;;) {
    co_await eng::WaitForSecondsRealtime(secondsToSpawn);
    Bird();
    co_await eng::WaitForSecondsRealtime(secondsToReapeat);
  }
}

void EnvironementManager::Bird() {
  // Birds fly in game time: while it stands still (a decided battle, a pause) a
  // flock would never leave, and flock after flock would pile up off screen.
  if (!birds || world().time().time_scale <= 0) return;
  const eng::Vec3 from = transform().position();
  for (int i = 0; i < numberOfBirds; ++i) {
    // In pairs, one unit of height apart.
    eng::GameObject& bird = world().instantiate(birds, {from.x, ySpawn + float(i / 2), 0});
    if (auto* b = bird.get<Birds>()) b->dice.reseed(dice.engine()());
  }
}

}  // namespace sl
