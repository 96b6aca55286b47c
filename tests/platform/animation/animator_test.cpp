#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/sprite.h"

namespace {

using eng::Animator;
using eng::Clip;
using eng::World;

// Calls are kept outside the object, which a "Destroy" removes.
struct Ops : eng::Behaviour {
  std::vector<std::string>& calls;
  explicit Ops(std::vector<std::string>& c) : calls(c) {}
  std::span<const eng::Operation> Operations() const override {
    static constexpr eng::Operation table[] = {
        eng::Op<&Ops::Strike>("Strike"),
        eng::Op<&Ops::StopAttack>("StopAttack"),
        eng::Op<&Ops::Destroy>("Destroy"),
    };
    return table;
  }
  void Strike() { calls.emplace_back("Strike"); }
  void StopAttack() { calls.emplace_back("StopAttack"); }
  void Destroy() {
    calls.emplace_back("Destroy");
    world().destroy(object());
  }
};

struct Rig {
  std::vector<std::string> calls;
  World w;
  eng::GameObject& o = w.create("unit");
  Ops& ops = o.add<Ops>(calls);
  Animator& anim = o.add<Animator>();
  Rig() {
    Clip idle{"idle", 1, true, {}, {}};
    Clip attack{"attack", 0.5f, true, {}, {}};
    attack.event(0.2f, "Strike").event(0.45f, "StopAttack");
    Clip death{"death", 1, false, {}, {}};
    death.event(1.0f, "Destroy");
    anim.add_state("idle", idle);
    anim.add_state("attack", attack);
    anim.add_state("death", death);
    anim.add_transition({"idle", "attack", {{"attack", true}}, 0, false});
    anim.add_transition({"attack", "idle", {{"attack", false}}, 0, false});
    anim.add_transition({"", "death", {{"dead", true}}, 10, false});
    w.flush_awake();
  }
};

TEST(Animator, EventsFireOnceEachEvenWhenAFrameJumpsOverThem) {
  Rig r;
  r.anim.SetBool("attack", true);
  r.w.frame(0.01f);  // enters attack
  r.w.set_time_scale(4.5f);
  r.w.frame(0.1f);  // 0.45 s of clip: over both events in one frame
  r.w.frame(0.1f);  // over the loop's end and Strike again
  std::vector<std::string> expected{"Strike", "StopAttack", "Strike"};
  EXPECT_EQ(r.calls, expected);
}

TEST(Animator, DeadWinsOverEveryOtherTransitionAndCallsDisabledBehaviours) {
  Rig r;
  r.anim.SetBool("attack", true);
  r.w.frame();
  r.anim.SetBool("dead", true);
  r.anim.SetBool("attack", false);  // would lead back to idle; dead has the higher priority
  r.ops.enabled = false;            // a dying unit's behaviour is disabled, its Destroy still runs
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "death");
  for (int i = 0; i < 70; ++i) r.w.frame();
  EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "Destroy"), 1);
  EXPECT_EQ(r.w.object_count(), 0u);
}

TEST(Animator, GameTimeAnimatorStopsWhenFrozenRealTimeOneRunsOn) {
  for (bool real_time : {false, true}) {
    Rig r;
    r.anim.real_time = real_time;
    r.w.set_time_scale(0);
    r.anim.SetBool("attack", true);
    for (int i = 0; i < 30; ++i) r.w.frame();
    EXPECT_EQ(r.calls.empty(), !real_time);
  }
}

TEST(Animator, TracksPoseParts) {
  World w;
  eng::GameObject& o = w.create("unit");
  eng::GameObject& arm = w.create("arm", &o);
  Animator& a = o.add<Animator>();
  Clip swing{"swing", 1, false, {}, {}};
  swing.track("arm", eng::PoseProperty::Rotation, {{0, 0}, {1, 90}});
  swing.track("arm", eng::PoseProperty::Active, {{0, 1}, {0.5f, 0}});
  a.add_state("swing", swing);
  w.flush_awake();
  w.frame(0.05f);
  for (int i = 0; i < 5; ++i) w.frame(0.05f);
  EXPECT_NEAR(arm.transform().local_rotation.euler_z(), 27, 0.5);
  EXPECT_TRUE(arm.active_self());
  for (int i = 0; i < 10; ++i) w.frame(0.05f);
  EXPECT_FALSE(arm.active_self());
}

// Transitions added after the first frame count; a condition on a parameter never
// set reads false; a transition from a state that does not exist never fires.
TEST(Animator, TransitionsFollowStatesAndParametersAddedLater) {
  Rig r;
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "idle");
  r.anim.add_transition({"nowhere", "death", {}, 50, false});
  r.anim.add_transition({"idle", "attack", {{"charge", true}}, 0, false});
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "idle");
  r.anim.SetBool("charge", true);
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "attack");
  r.anim.add_state("rest", Clip{"rest", 1, true, {}, {}});
  r.anim.add_transition({"attack", "rest", {{"tired", true}}, 5, false});
  r.anim.SetBool("tired", true);
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "rest");
}

// An animator left alone keeps its state until a flag really changes or a clip
// that a transition waits on ends; a flag flipped and flipped back between frames
// changes nothing, and a flag read by its place or mirrored follows the name.
TEST(Animator, WaitsForAFlagChangeOrAClipEnd) {
  Rig r;
  r.anim.add_state("bow", Clip{"bow", 0.5f, false, {}, {}});
  r.anim.add_transition({"idle", "bow", {{"greet", true}}, 0, false});
  r.anim.add_transition({"bow", "idle", {}, 0, true});
  size_t dead = r.anim.flag_index("dead");
  for (int i = 0; i < 5; ++i) r.w.frame();
  r.anim.SetBool("attack", true);
  r.anim.SetBool("attack", false);
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "idle");
  r.anim.SetBool("greet", true);
  r.w.frame();
  r.anim.SetBool("greet", false);
  EXPECT_EQ(r.anim.current_state(), "bow");
  for (int i = 0; i < 29; ++i) r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "bow");
  r.w.frame();
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "idle");
  EXPECT_FALSE(r.anim.flag(dead));
  bool mirrored = true;
  r.anim.mirror_flag(dead, &mirrored);
  EXPECT_FALSE(mirrored);
  r.anim.SetBool("dead", true);
  EXPECT_TRUE(r.anim.flag(dead));
  EXPECT_TRUE(mirrored);
  r.w.frame();
  EXPECT_EQ(r.anim.current_state(), "death");
}

// Animators built alike may read one copy of their clips, yet each stays its own:
// a state added to one after both ran is not the other's, and a key of -0 degrees
// is not taken for one of 0.
TEST(Animator, AnimatorsBuiltAlikeStayApart) {
  Rig a, b;
  a.w.frame();
  b.w.frame();
  a.anim.add_state("rest", Clip{"rest", 1, true, {}, {}});
  a.anim.add_transition({"idle", "rest", {{"tired", true}}, 5, false});
  a.anim.SetBool("tired", true);
  b.anim.SetBool("tired", true);
  a.w.frame();
  b.w.frame();
  EXPECT_EQ(a.anim.current_state(), "rest");
  EXPECT_EQ(b.anim.current_state(), "idle");

  World w;
  std::vector<eng::GameObject*> legs;
  for (float angle : {0.0f, -0.0f}) {
    eng::GameObject& o = w.create("unit");
    legs.push_back(&w.create("leg", &o));
    Clip stand{"stand", 1, true, {}, {}};
    stand.track("leg", eng::PoseProperty::Rotation, {{0, angle}});
    o.add<Animator>().add_state("stand", stand);
  }
  w.flush_awake();
  w.frame();
  EXPECT_FALSE(std::signbit(legs[0]->transform().local_rotation.z));
  EXPECT_TRUE(std::signbit(legs[1]->transform().local_rotation.z));
}

// A pose holds its angle on every frame, also when something else turned the part
// between frames, with the exact rotation the angle gives.
TEST(Animator, HeldAngleIsWrittenEveryFrame) {
  World w;
  eng::GameObject& o = w.create("unit");
  eng::GameObject& leg = w.create("leg", &o);
  Animator& a = o.add<Animator>();
  Clip stand{"stand", 1, true, {}, {}};
  stand.track("leg", eng::PoseProperty::Rotation, {{0, -8}});
  a.add_state("stand", stand);
  w.flush_awake();
  w.frame();
  EXPECT_EQ(leg.transform().local_rotation, eng::Quat::from_euler_z(-8));
  leg.transform().local_rotation = eng::Quat::from_euler_z(30);
  w.frame();
  EXPECT_EQ(leg.transform().local_rotation, eng::Quat::from_euler_z(-8));
}

// In a world no one draws, a part that is only pictures keeps its place; one that
// carries anything more (a shot point, a collider) below it is posed, and showing
// or hiding a part always happens.
TEST(Animator, UnseenWorldPosesOnlyWhatTheLogicCanRead) {
  for (bool unseen : {false, true}) {
    SCOPED_TRACE(unseen);
    World w;
    w.unseen = unseen;
    eng::GameObject& o = w.create("unit");
    eng::GameObject& leg = w.create("leg", &o);
    leg.add<eng::Sprite>("leg.svg");
    eng::GameObject& arm = w.create("arm", &o);
    arm.add<eng::Sprite>("arm.svg");
    eng::GameObject& hand = w.create("hand", &arm);
    eng::GameObject& cape = w.create("cape", &o);
    cape.add<eng::Sprite>("cape.svg");
    Animator& a = o.add<Animator>();
    Clip walk{"walk", 1, true, {}, {}};
    walk.track("leg", eng::PoseProperty::Rotation, {{0, 30}})
        .track("arm", eng::PoseProperty::PositionX, {{0, 0.5f}})
        .track("cape", eng::PoseProperty::Active, {{0, 0}});
    a.add_state("walk", walk);
    w.flush_awake();
    w.frame();
    EXPECT_EQ(leg.transform().local_rotation == eng::Quat::from_euler_z(30), !unseen);
    EXPECT_EQ(arm.transform().local_position().x == 0.5f, !unseen);
    EXPECT_FALSE(cape.active_self());

    std::vector<std::string> calls;
    hand.add<Ops>(calls);  // something the logic reads, below the arm
    w.frame();
    EXPECT_EQ(arm.transform().local_position().x, 0.5f);

    // The picture part goes; the next part of its name is one the logic reads.
    eng::GameObject& second_leg = w.create("leg", &o);
    second_leg.add<Ops>(calls);
    w.flush_awake();
    w.frame();
    EXPECT_EQ(second_leg.transform().local_rotation, eng::Quat{});
    w.destroy(leg);
    w.frame();
    EXPECT_EQ(second_leg.transform().local_rotation, eng::Quat::from_euler_z(30));
  }
}

}  // namespace
