/*
 * Assembles fighters from separate sprite parts and gives them the clips that move those parts. A
 * unit is a tree under "rig", with head and arms on the body and the held things in the hands, so
 * turning one joint carries all that hangs from it. Its clips find the parts by their path from
 * the animator's object, so names and nesting must agree between building and animating. The
 * resting angles come from one place for both. The archer is simpler: a still figure and a
 * separate aiming part with its own animator.
 */
#include "scenes/unit_rig.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::PoseProperty;
using eng::Vec2;

// One part of the rig: its art's pixel size and pivot, as the art style fixes them.
struct PartArt {
  const char* file;
  float w, h;    // viewBox, 100 px per unit
  float px, py;  // pivot in part pixels
};

// Pivots count from the art's top left. The leg turns 4 px below its top and has 36 px under that,
// so placed at y 0.36 its foot rests at 0.
constexpr PartArt kLeg{"leg.svg", 24, 40, 10, 4};
constexpr PartArt kBody{"body.svg", 40, 44, 20, 38};
constexpr PartArt kHead{"head.svg", 40, 40, 20, 38};
constexpr PartArt kArm{"arm.svg", 16, 36, 8, 6};
constexpr PartArt kSword{"sword.svg", 16, 52, 8, 44};
constexpr PartArt kBow{"bow.svg", 24, 56, 16, 28};
// Both sides call the file shield.svg, but the drawings differ in size and pivot, so the side
// chooses the entry as well as the folder.
constexpr PartArt kPlayerShield{"shield.svg", 36, 48, 18, 18};
constexpr PartArt kEnemyShield{"shield.svg", 40, 44, 20, 22};

constexpr eng::Color kBackTint{190, 190, 190, 255};

// Pixels become units and the pivot a fraction: the 24x40 leg is 0.24 by 0.4 with its pivot at
// (0.42, 0.1). A `file_override` keeps the size and pivot of `art`, so trims and the plume line up
// only if drawn on the same viewBox as the part they cover.
GameObject& part(GameObject& parent, const char* name, eng::Vec3 at, const std::string& folder, const PartArt& art,
                 int order, bool back = false, const char* file_override = nullptr) {
  GameObject& o = parent.world().create(name, &parent);
  o.transform().set_local_position(at);
  std::string file = folder + (file_override ? file_override : art.file);
  auto& s = o.add<eng::Sprite>(file, Vec2{art.w / 100.0f, art.h / 100.0f}, Vec2{art.px / art.w, art.py / art.h});
  s.order = order;
  if (back) s.color = kBackTint;
  return o;
}

GameObject& point(GameObject& parent, const char* name, eng::Vec3 at) {
  GameObject& o = parent.world().create(name, &parent);
  o.transform().set_local_position(at);
  return o;
}

// Resting angles of the arms and held things, per kind (degrees, counter-clockwise).
struct Pose {
  float back_arm, front_arm, held, shield;
};
// Angles add up along the tree. The bowman's 20 on the arm and -20 on the bow leave the bow
// upright, as do the shield-man's 60 and -60 for the shield. Changing an arm angle means changing
// what it holds too.
Pose rest_pose(UnitKind kind) {
  switch (kind) {
    case UnitKind::Bowman: return {-10, 20, -20, 0};
    case UnitKind::Shieldman: return {60, 20, -30, -60};
    default: return {-10, 15, -40, 0};
  }
}

}  // namespace

// Returns the aiming part and not the figure: turning it moves the arms and bow while legs, body
// and head stay still. The trim is fixed at the third one.
eng::GameObject& BuildArcherArt(GameObject& holder, Side side, eng::Vec3 shoulder) {
  std::string folder = side == Side::Player ? "units/player/" : "units/enemy/";
  GameObject& legs = point(holder, "figure", {0, 0, 0});
  part(legs, "legB", {-0.03f, 0.36f, 0}, folder, kLeg, 1, true);
  part(legs, "legF", {0.03f, 0.36f, 0}, folder, kLeg, 2);
  GameObject& body = part(legs, "body", {0, 0.36f, 0}, folder, kBody, 3);
  part(body, "trim", {0, 0, 0}, folder, kBody, 4, false, "trim_3.svg");
  part(body, "head", {0, 0.36f, 0}, folder, kHead, 5);

  // The aiming part turns at the shoulder: both arms and the bow, held out along +x.
  GameObject& aim = point(holder, "aim", shoulder);
  GameObject& arm_back = part(aim, "armB", {-0.08f, 0, 0}, folder, kArm, 0, true);
  arm_back.transform().local_rotation = eng::Quat::from_euler_z(80);
  GameObject& arm_front = part(aim, "armF", {0, 0, 0}, folder, kArm, 8);
  arm_front.transform().local_rotation = eng::Quat::from_euler_z(90);
  GameObject& hand = point(arm_front, "hand", {0, -0.24f, 0});
  GameObject& bow = part(hand, "weapon", {}, folder, kBow, 7);
  // Undoes the front arm's 90, so the bow stands upright at the end of the level arm.
  bow.transform().local_rotation = eng::Quat::from_euler_z(-90);
  return aim;
}

// `aim` must be the part BuildArcherArt returned, since the tracks name "armB" as its direct
// child.
eng::Animator& AddArcherAnimator(GameObject& aim, const std::string& shot) {
  auto& anim = aim.add<eng::Animator>();
  eng::Clip idle{"idle", 1.6f, true, {}, {}};
  // The x track never changes, but the attack clip moves the same property as far as -0.2; idle
  // states where the arm belongs after a draw is cut short.
  idle.track("armB", PoseProperty::Rotation, {{0, 80}, {0.8f, 76}, {1.6f, 80}})
      .track("armB", PoseProperty::PositionX, {{0, -0.08f}});
  // Draw the string back to the cheek, loose, nock the next arrow.
  eng::Clip attack{"attack", 1.1f, true, {}, {}};
  attack.track("armB", PoseProperty::Rotation, {{0, 80}, {0.5f, 100}, {0.6f, 70}, {1.1f, 80}})
      .track("armB", PoseProperty::PositionX, {{0, -0.08f}, {0.5f, -0.2f}, {0.6f, -0.05f}, {1.1f, -0.08f}});
  // Timed to the moment the arm snaps forward from the draw. The clip loops, so shots come 1.1 s
  // apart while the attack lasts.
  if (!shot.empty()) attack.event(0.6f, shot);
  anim.add_state("idle", idle);
  anim.add_state("attack", attack);
  anim.add_transition({"idle", "attack", {{"isAttacking", true}}, 1, false});
  anim.add_transition({"attack", "idle", {{"isAttacking", false}}, 1, false});
  return anim;
}

GameObject& BuildUnitRig(GameObject& root, Side side, UnitKind kind, int level) {
  // Levels outside 0 to 4 take the nearest end, so the trim file is always one of trim_1 to
  // trim_5; level 7 is drawn as level 4, plume included.
  level = std::clamp(level, 0, 4);
  std::string folder = side == Side::Player ? "units/player/" : "units/enemy/";
  GameObject& rig = point(root, "rig", {0, 0, 0});
  Pose pose = rest_pose(kind);

  part(rig, "legB", {-0.03f, 0.36f, 0}, folder, kLeg, 1, true);
  part(rig, "legF", {0.03f, 0.36f, 0}, folder, kLeg, 2);
  GameObject& body = part(rig, "body", {0, 0.36f, 0}, folder, kBody, 3);
  std::string trim = "trim_" + std::to_string(level + 1) + ".svg";
  part(body, "trim", {0, 0, 0}, folder, kBody, 4, false, trim.c_str());
  GameObject& head = part(body, "head", {0, 0.36f, 0}, folder, kHead, 5);
  if (level == 4) part(head, "plume", {0, 0, 0}, folder, kHead, 6, false, "head_plume.svg");

  // The back arm has order 0, behind legs and body, and the front arm 8, over the weapon's 7, so
  // the hand covers the grip.
  GameObject& arm_back = part(body, "armB", {-0.04f, 0.30f, 0}, folder, kArm, 0, true);
  arm_back.transform().local_rotation = eng::Quat::from_euler_z(pose.back_arm);
  GameObject& arm_front = part(body, "armF", {0.04f, 0.30f, 0}, folder, kArm, 8);
  arm_front.transform().local_rotation = eng::Quat::from_euler_z(pose.front_arm);
  GameObject& hand_back = point(arm_back, "hand", {0, -0.24f, 0});
  GameObject& hand_front = point(arm_front, "hand", {0, -0.24f, 0});

  GameObject& held = kind == UnitKind::Bowman ? part(hand_front, "weapon", {}, folder, kBow, 7)
                                              : part(hand_front, "weapon", {}, folder, kSword, 7);
  held.transform().local_rotation = eng::Quat::from_euler_z(pose.held);
  if (kind == UnitKind::Shieldman) {
    // Held by the back hand, yet drawn at 10, in front of every other part.
    GameObject& shield = part(hand_back, "shield", {}, folder, side == Side::Player ? kPlayerShield : kEnemyShield, 10);
    shield.transform().local_rotation = eng::Quat::from_euler_z(pose.shield);
  }
  return rig;
}

namespace {

// Where each moving part stands in the rig, as its clips' tracks name it.
struct RigPaths {
  // These must match the names and nesting made in BuildUnitRig. Both hands are called "hand", and
  // only the arm before it in the path tells them apart.
  const char* legB = "rig/legB";
  const char* legF = "rig/legF";
  const char* body = "rig/body";
  const char* armB = "rig/body/armB";
  const char* armF = "rig/body/armF";
  const char* held = "rig/body/armF/hand/weapon";
};
constexpr RigPaths kRig;

// Legs and rig get constant tracks because other clips turn them: walk swings the legs and death
// lays the whole rig down.
eng::Clip UnitIdleClip(const Pose& pose) {
  eng::Clip idle{"idle", 1.6f, true, {}, {}};
  idle.track(kRig.body, PoseProperty::PositionY, {{0, 0.36f}, {0.8f, 0.35f}, {1.6f, 0.36f}})
      .track(kRig.armB, PoseProperty::Rotation, {{0, pose.back_arm}, {0.8f, pose.back_arm + 4}, {1.6f, pose.back_arm}})
      .track(kRig.armF, PoseProperty::Rotation, {{0, pose.front_arm}, {0.8f, pose.front_arm - 4}, {1.6f, pose.front_arm}})
      .track(kRig.legB, PoseProperty::Rotation, {{0, 0}})
      .track(kRig.legF, PoseProperty::Rotation, {{0, 0}})
      .track("rig", PoseProperty::Rotation, {{0, 0}});
  return idle;
}

// Each arm swings against the leg of its own side, and the body is highest at 0.15 and 0.45 s,
// when the legs pass each other. First and last keys are equal, so the loop closes without a jump.
eng::Clip UnitWalkClip(const Pose& pose, const RigEvents& events) {
  eng::Clip walk{"walk", 0.6f, true, {}, {}};
  walk.track(kRig.legB, PoseProperty::Rotation, {{0, 25}, {0.3f, -25}, {0.6f, 25}})
      .track(kRig.legF, PoseProperty::Rotation, {{0, -25}, {0.3f, 25}, {0.6f, -25}})
      .track(kRig.body, PoseProperty::PositionY,
             {{0, 0.36f}, {0.15f, 0.38f}, {0.3f, 0.36f}, {0.45f, 0.38f}, {0.6f, 0.36f}})
      .track(kRig.armB, PoseProperty::Rotation,
             {{0, pose.back_arm - 20}, {0.3f, pose.back_arm + 20}, {0.6f, pose.back_arm - 20}})
      .track(kRig.armF, PoseProperty::Rotation,
             {{0, pose.front_arm + 20}, {0.3f, pose.front_arm - 20}, {0.6f, pose.front_arm + 20}})
      .track("rig", PoseProperty::Rotation, {{0, 0}});
  // Just inside the 0.6 s loop, so it falls before the clip wraps round.
  if (!events.walk_end.empty()) walk.event(0.59f, events.walk_end);
  return walk;
}

eng::Clip UnitAttackClip(UnitKind kind, const Pose& pose, const RigEvents& events) {
  eng::Clip attack{"attack", 0.8f, true, {}, {}};
  if (kind == UnitKind::Bowman) {
    // Raise the bow, draw, loose, lower.
    attack
        .track(kRig.armF, PoseProperty::Rotation, {{0, pose.front_arm}, {0.25f, 90}, {0.6f, 90}, {0.8f, pose.front_arm}})
        .track(kRig.armB, PoseProperty::Rotation,
               {{0, pose.back_arm}, {0.25f, 95}, {0.5f, 80}, {0.6f, 95}, {0.8f, pose.back_arm}})
        .track(kRig.held, PoseProperty::Rotation, {{0, pose.held}, {0.25f, -90}, {0.6f, -90}, {0.8f, pose.held}});
    // At full draw, 0.1 s before the bow starts to come down.
    if (!events.blow.empty()) attack.event(0.5f, events.blow);
    if (!events.blow_sound.empty()) attack.event(0.5f, events.blow_sound);
  } else {
    // Wind up over the head, cut down, recover.
    attack
        .track(kRig.armF, PoseProperty::Rotation, {{0, pose.front_arm}, {0.3f, 160}, {0.45f, -20}, {0.8f, pose.front_arm}})
        .track(kRig.held, PoseProperty::Rotation, {{0, pose.held}, {0.3f, 0}, {0.45f, -60}, {0.8f, pose.held}})
        .track(kRig.body, PoseProperty::Rotation, {{0, 0}, {0.3f, 6}, {0.45f, -8}, {0.8f, 0}});
    // The lowest point of the cut: arm -20, sword -60 and body -8 add up to -88, the blade almost
    // level in front. A change to these key times must move both events as well.
    if (!events.blow.empty()) attack.event(0.45f, events.blow);
    if (!events.blow_sound.empty()) attack.event(0.45f, events.blow_sound);
  }
  // A fixed, slightly spread stance for every kind, replacing whatever stride the walk was in.
  attack.track(kRig.legB, PoseProperty::Rotation, {{0, 8}}).track(kRig.legF, PoseProperty::Rotation, {{0, -8}});
  attack.track("rig", PoseProperty::Rotation, {{0, 0}});
  if (!events.attack_end.empty()) attack.event(0.79f, events.attack_end);
  return attack;
}

// The rig turns about its feet, goes 5 degrees past flat and settles back to 90. This is the one
// clip that doesn't loop, so its end event can sit exactly on the last moment.
eng::Clip UnitDeathClip(const Pose& pose, const RigEvents& events) {
  eng::Clip death{"death", 1.0f, false, {}, {}};
  death.track("rig", PoseProperty::Rotation, {{0, 0}, {0.45f, 95}, {1.0f, 90}})
      .track(kRig.armF, PoseProperty::Rotation, {{0, pose.front_arm}, {0.45f, 120}})
      .track(kRig.armB, PoseProperty::Rotation, {{0, pose.back_arm}, {0.45f, 140}})
      .track(kRig.legF, PoseProperty::Rotation, {{0, 0}, {0.45f, 20}});
  if (!events.death_sound.empty()) death.event(0.05f, events.death_sound);
  if (!events.death_end.empty()) death.event(1.0f, events.death_end);
  return death;
}

// The conditions of one transition must all hold, so an "or" takes two entries: a unit leaves its
// attack walking if it is moving or organised, and goes idle only when it is neither. An empty
// source name means from any state.
void AddUnitTransitions(eng::Animator& anim) {
  anim.add_transition({"", "death", {{"dead", true}}, 100, false});
  // Requiring `dead` to be false keeps a unit killed in mid-attack from going back to its blows
  // while `isAttacking` is still set.
  anim.add_transition({"", "attack", {{"isAttacking", true}, {"dead", false}}, 10, false});
  // A unit marching with the organised block walks too ("organised").
  anim.add_transition({"attack", "walk", {{"isAttacking", false}, {"isMoving", true}}, 5, false});
  anim.add_transition({"attack", "walk", {{"isAttacking", false}, {"organised", true}}, 5, false});
  anim.add_transition({"attack", "idle", {{"isAttacking", false}, {"isMoving", false}, {"organised", false}}, 5, false});
  anim.add_transition({"idle", "walk", {{"isMoving", true}}, 1, false});
  anim.add_transition({"idle", "walk", {{"organised", true}}, 1, false});
  anim.add_transition({"walk", "idle", {{"isMoving", false}, {"organised", false}}, 1, false});
}

}  // namespace

// `root` must be the object the rig was built under, as the paths start at its child "rig", and
// `kind` the same as in BuildUnitRig, or the clips would start from another kind's resting angles.
// Events left empty are not added to the clips.
eng::Animator& AddUnitAnimator(GameObject& root, UnitKind kind, const RigEvents& events) {
  auto& anim = root.add<eng::Animator>();
  Pose pose = rest_pose(kind);
  anim.add_state("idle", UnitIdleClip(pose));
  anim.add_state("walk", UnitWalkClip(pose, events));
  anim.add_state("attack", UnitAttackClip(kind, pose, events));
  anim.add_state("death", UnitDeathClip(pose, events));
  AddUnitTransitions(anim);
  return anim;
}

}  // namespace sl
