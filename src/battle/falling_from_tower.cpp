#include "battle/falling_from_tower.h"

#include <cmath>
#include <vector>

#include "platform/core/world.h"

namespace sl {

namespace {

constexpr float kGravity = 18.0f;    // units per second squared
constexpr float kTurnSpeed = 140.0f;  // degrees per second
constexpr float kReach = 2.0f;        // how far from the tower's x its archer stands

}  // namespace

void FallingFromTower::Fall() { falling_ = true; }

void FallingFromTower::Update() {
  if (!falling_) return;
  float dt = world().time().unscaled_delta_time;
  speed_ += kGravity * dt;
  eng::Vec3 at = transform().position();
  at.y -= speed_ * dt;
  transform().set_position(at);
  // Tipping away from the field, towards its own tower's back.
  float away = transform().local_scale.x >= 0 ? 1.0f : -1.0f;
  turned_ += kTurnSpeed * dt;
  transform().local_rotation = eng::Quat::from_euler_z(away * turned_);
  if (at.y <= floorY) object().SetActive(false);
}

void DropTowerArchers(eng::World& world, float towerX) {
  std::vector<FallingFromTower*> archers;
  world.find_all(archers);
  for (FallingFromTower* a : archers)
    if (std::fabs(a->transform().position().x - towerX) < kReach) a->Fall();
}

}  // namespace sl
