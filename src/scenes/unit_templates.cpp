#include "scenes/unit_templates.h"

#include <algorithm>
#include <string>

#include "audio/game_clips.h"
#include "audio/sound_effects.h"
#include "base/tags.h"
#include "battle/battle_report.h"
#include "battle/defender.h"
#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "scenes/arrow_templates.h"
#include "scenes/power_templates.h"
#include "units/appattacker.h"
#include "units/appoattacksword.h"
#include "units/appswordman.h"
#include "units/attack_sword.h"
#include "units/attacker.h"
#include "units/bowman.h"
#include "units/centralespeed.h"
#include "units/depth_scale.h"
#include "units/gbowman.h"
#include "units/goodsword.h"
#include "units/gshootpoint.h"
#include "units/shotpoint.h"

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

// Where the arrow leaves, in the rig's frame (feet at 0, helmet top at 1): the
// raised bow at shoulder height.
// A fighter's drawn height at depth factor 1, in world units.
constexpr float kDrawnHeight = 1.2f;

constexpr eng::Vec3 kShotPoint{0.3f, 0.62f, 0};

void AddSwordBehaviours(eng::GameObject& root, Side side, float damage) {
  if (side == Side::Player) {
    root.add<AttackSword>().dammage = damage;
    root.add<Goodsword>();
  } else {
    root.add<Appoattacksword>().dammage = damage;
    root.add<appswordman>();
  }
}

void AddBowBehaviours(eng::GameObject& root, eng::GameObject& rig, Side side, float damage) {
  eng::GameObject& shot = root.world().create("shotpoint", &rig);
  shot.transform().set_local_position(kShotPoint);
  eng::Template arrow = ArrowTemplate(side, BowmanArrow(damage));
  if (side == Side::Player) {
    shot.add<Gshootpoint>();
    root.add<Attacker>().dammage = damage;
    auto& b = root.add<gbowman>();
    b.arrow = arrow;
    b.shotpoint = shot.handle();
  } else {
    shot.add<Shotpoint>();
    root.add<appattacker>().dammage = damage;
    auto& b = root.add<bowman>();
    b.arrow = arrow;
    b.shotpoint = shot.handle();
  }
}

// The fighter's root, tagged for its side and kind.
eng::GameObject& FighterRoot(eng::World& w, Side side, UnitKind kind, const UnitStats& stats) {
  bool player = side == Side::Player;
  eng::GameObject& root = w.create(std::string(player ? "player " : "enemy ") + KindName(kind));
  root.set_tag(std::string(RootTag(side, kind)));
  // Dynamic so that every contact with an arrow or a power reports; it never
  // falls or turns, and its trigger body passes through other fighters.
  auto& rb = root.add<eng::RigidBody>(eng::BodyType::Dynamic);
  rb.set_gravity_scale(0);
  rb.set_freeze_rotation(true);
  root.add<Centralespeed>().speed = stats.speed;
  auto& reported = root.add<ReportedFighter>();
  reported.player = player;
  reported.kind = int(kind);  // swordsman, bowman, shield-man: the report's order
  // First, so that a fighter starts drawn at its depth before its own start steps turn it.
  root.add<DepthScale>().facing = player ? 1 : -1;
  return root;
}

// The body comes first among the children: searches for its health stop there.
void AddFighterBody(eng::World& w, eng::GameObject& root, bool player, const UnitStats& stats) {
  eng::GameObject& body = w.create("body", &root);
  body.set_tag(std::string(player ? tags::kSoldiers : tags::kEnemy));
  // Fixed in world units whatever the drawn size; it reaches a little below the
  // feet so that a flat arrow loosed from a lane within 0.2 still meets it.
  auto& shape = eng::Collider::Box(body, {0.45f, 1.15f}, {0, 0.35f}, true);
  shape.category = player ? layers::kPlayerBody : layers::kEnemyBody;
  // Bodies meet shots, senses and powers of the other side, never other bodies.
  shape.mask = player ? uint16_t(layers::kEnemyShot | layers::kEnemySense | layers::kPower)
                      : uint16_t(layers::kPlayerShot | layers::kPlayerSense | layers::kPower);
  if (player) {
    body.add<gdefender>().health = stats.health;
  } else {
    auto& health = body.add<defender>();
    health.health = stats.health;
    // The burning effect that the dragon's flame lights.
    health.fire = AddBurningEffect(body).handle();
  }
}

// The rig's animation events, named as the fighter's behaviours answer them.
RigEvents FighterRigEvents(UnitKind kind) {
  RigEvents events;
  events.blow = kind == UnitKind::Bowman ? "ShootArrow" : "StirkeCurrentAttacker";
  events.attack_end = "StopAttacking";
  // A bowman walking up to its height lets go of a target that has left its range.
  events.walk_end = "StopMoving";
  events.death_end = "Destroy";
  events.blow_sound = "SwordSound";
  events.death_sound = "DeathSound";
  return events;
}

}  // namespace

eng::Template UnitTemplate(Side side, UnitKind kind, int level) {
  return [side, kind, level](eng::World& w) -> eng::GameObject& {
    UnitStats stats = StatsFor(side, kind, level);
    eng::GameObject& root = FighterRoot(w, side, kind, stats);
    AddFighterBody(w, root, side == Side::Player, stats);

    eng::GameObject& rig = BuildUnitRig(root, side, kind, level);
    // The root's drawn scale is (±0.3·f, 0.24·f); the rig undoes that shape so
    // the art keeps its proportions at height f.
    rig.transform().local_scale = {kDrawnHeight / kUnitScaleX, kDrawnHeight / kUnitScaleY, 1};
    AddUnitAnimator(root, kind, FighterRigEvents(kind));
    auto& voice = root.add<SoundEffects>();
    voice.die = std::string(clip::kUnitDeath);
    voice.stab = std::string(kind == UnitKind::Bowman ? clip::kBowTwang
                             : kind == UnitKind::Shieldman ? clip::kShieldBlock
                                                           : clip::kSwordClash);

    if (kind == UnitKind::Bowman)
      AddBowBehaviours(root, rig, side, stats.damage);
    else
      AddSwordBehaviours(root, side, stats.damage);

    return root;
  };
}

}  // namespace sl
