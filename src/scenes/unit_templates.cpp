#include "scenes/unit_templates.h"

#include <algorithm>
#include <string>

#include "battle/defender.h"
#include "battle/gdefender.h"
#include "battle/tags.h"
#include "platform/physics/physics.h"
#include "units/centralespeed.h"
#include "units/depth_scale.h"
#include "scenes/destroy_on_cue.h"

namespace sl {

UnitStats StatsFor(Side side, UnitKind kind, int level) {
  float x = float(std::clamp(level, 0, 4));
  // Upgrades raise damage and health in steady steps; the enemy fields level-1 fighters.
  if (side == Side::Enemy) x = 0;
  switch (kind) {
    case UnitKind::Bowman: return {30 * x + 100, 25 * x + 25, 0.45f};
    case UnitKind::Shieldman: return {90 * x + 380, 75 * x + 165, 0.35f};
    default: return {30 * x + 125, 25 * x + 50, 0.5f};
  }
}

namespace {

std::string_view RootTag(Side side, UnitKind kind) {
  bool p = side == Side::Player;
  switch (kind) {
    case UnitKind::Bowman: return p ? tags::kBowman : tags::kAppoBowman;
    case UnitKind::Shieldman: return p ? tags::kGShieldman : tags::kBShieldman;
    default: return p ? tags::kSwordman : tags::kAppoSwordman;
  }
}

const char* KindName(UnitKind kind) {
  switch (kind) {
    case UnitKind::Bowman: return "bowman";
    case UnitKind::Shieldman: return "shieldman";
    default: return "swordsman";
  }
}

}  // namespace

eng::Template UnitTemplate(Side side, UnitKind kind, int level) {
  return [side, kind, level](eng::World& w) -> eng::GameObject& {
    UnitStats stats = StatsFor(side, kind, level);
    bool player = side == Side::Player;
    eng::GameObject& root = w.create(std::string(player ? "player " : "enemy ") + KindName(kind));
    root.set_tag(std::string(RootTag(side, kind)));
    auto& rb = root.add<eng::RigidBody>(eng::BodyType::Dynamic);
    rb.set_gravity_scale(0);
    rb.set_freeze_rotation(true);
    root.add<Centralespeed>().speed = stats.speed;
    BuildUnitRig(root, side, kind, level);
    AddUnitAnimator(root, kind, RigEvents{});
    root.add<DestroyOnCue>();
    auto& depth = root.add<DepthScale>();
    depth.facing = player ? 1 : -1;

    eng::GameObject& body = w.create("body", &root);
    body.set_tag(std::string(player ? tags::kSoldiers : tags::kEnemy));
    auto& shape = eng::Collider::Box(body, {0.3f, 0.8f}, {0, 0.4f}, true);
    shape.category = player ? layers::kPlayerBody : layers::kEnemyBody;
    // Bodies meet shots, senses and powers of the other side, never other bodies.
    shape.mask = player ? uint16_t(layers::kEnemyShot | layers::kEnemySense | layers::kPower)
                        : uint16_t(layers::kPlayerShot | layers::kPlayerSense | layers::kPower);
    if (player)
      body.add<gdefender>().health = stats.health;
    else
      body.add<defender>().health = stats.health;
    return root;
  };
}

}  // namespace sl
