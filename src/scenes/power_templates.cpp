/*
 * Builds the objects the powers use in the world. The dragon, the fireball and the rain arrow are
 * returned as templates, functions that assemble a fresh object at each call, while the route, the
 * hero, the aim, the burning effect and the legion points are made at once. Larger objects are put
 * together from child nodes, and their scripts get handles to the children they need. Clips reach
 * child nodes by name, so renaming a node means changing its clips as well. Parts that wait for
 * their moment, such as the dragon's flame and the explosion, are created inactive.
 */
#include "scenes/power_templates.h"

#include <string>

#include "audio/game_clips.h"
#include "base/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "powers/aimingbow.h"
#include "powers/dragon.h"
#include "powers/explode.h"
#include "powers/fireball.h"
#include "powers/fired.h"
#include "powers/firing.h"
#include "powers/helpaiming.h"
#include "powers/rain_arrow.h"
#include "scenes/aim_sight.h"
#include "scenes/battlefield.h"
#include "scenes/unit_rig.h"
#include "scenes/unit_templates.h"
#include "scenes/upright_art.h"
#include "units/depth_scale.h"

namespace sl {

namespace {

using eng::GameObject;
using eng::PoseProperty;
using eng::Vec2;
using eng::Vec3;

// In front of every fighter: the powers come down on them.
constexpr int kPowerLayer = 2000;

GameObject& PowerPoint(eng::World& w, const std::string& name, Vec3 at, GameObject* parent = nullptr) {
  GameObject& o = w.create(name, parent);
  o.transform().set_local_position(at);
  return o;
}

eng::Animator& DragonAnimator(GameObject& root) {
  auto& anim = root.add<eng::Animator>();
  // Wing beats: the picture squashes and lifts; faster in a climb or dive.
  auto flap = [](const char* name, float beat) {
    // The last keys repeat the first, so the loop closes without a jump. With a beat of 0.8 the
    // picture is narrowest, 0.96, and highest, 0.12, at 0.4 s. The tracks move the child "art",
    // which leaves the root's own position untouched by the wing beat.
    eng::Clip c{name, beat, true, {}, {}};
    c.track("art", PoseProperty::ScaleX, {{0, 1}, {beat * 0.5f, 0.96f}, {beat, 1}})
        .track("art", PoseProperty::PositionY, {{0, 0}, {beat * 0.5f, 0.12f}, {beat, 0}});
    return c;
  };
  anim.add_state("fly", flap("fly", 0.8f));
  anim.add_state("vertical", flap("vertical", 0.5f));
  anim.add_state("horizental", flap("horizental", 1.0f));
  // Breathing fire: a roar at each breath.
  eng::Clip fire = flap("fire", 0.9f);
  fire.event(0.05f, "ActivateFireSound");
  anim.add_state("fire", fire);
  // Setting Firing enters the fire state and clearing it leads back to fly. The states vertical
  // and horizental have no direct link: the way from one to the other goes through fly. Flags are
  // matched by their text, so the odd spelling has to stay the same wherever they are set.
  anim.add_transition({"", "fire", {{"Firing", true}}, 3, false});
  anim.add_transition({"fire", "fly", {{"Firing", false}}, 2, false});
  anim.add_transition({"fly", "vertical", {{"vertical", true}}, 1, false});
  anim.add_transition({"fly", "horizental", {{"horizental", true}}, 1, false});
  anim.add_transition({"vertical", "fly", {{"vertical", false}}, 1, false});
  anim.add_transition({"horizental", "fly", {{"horizental", false}}, 1, false});
  return anim;
}

}  // namespace

std::vector<eng::ObjectHandle> BuildDragonRoute(eng::World& w) {
  // Low over the enemy's heads going right, back higher going left (mirrored, so it
  // stays right side up), out past the left edge and down again.
  constexpr Vec3 kRoute[] = {{-11, -1.2f, 0}, {-6, -1.8f, 0}, {0, -1.9f, 0},  {6, -1.8f, 0},  {11, -0.6f, 0},
                             {13, 1.2f, 0},   {7, 1.0f, 0},   {0, 0.8f, 0},   {-7, 1.0f, 0},  {-16, 2.0f, 0}};
  GameObject& holder = w.create("dragon route");
  std::vector<eng::ObjectHandle> route;
  int i = 0;
  for (Vec3 at : kRoute) route.push_back(PowerPoint(w, "waypoint " + std::to_string(i++), at, &holder).handle());
  return route;
}

eng::Template DragonTemplate(int level, std::vector<eng::ObjectHandle> route) {
  // Level and route are captured by value, since the template is called after this function has
  // returned. The route holds handles, so dragons made from it fly the same waypoints instead of
  // each getting its own.
  return [level, route](eng::World& w) -> GameObject& {
    GameObject& root = w.create("dragon");
    root.set_tag(std::string(tags::kDragon));
    auto& rb = root.add<eng::RigidBody>(eng::BodyType::Kinematic);
    rb.set_gravity_scale(0);
    auto& dragon = root.add<Dragon>();
    dragon.loopsAllowed = level + 1;
    dragon.waypoints = route;

    GameObject& art = w.create("art", &root);
    art.add<UprightArt>();
    auto& picture = art.add<eng::Sprite>("effects/dragon.svg", Vec2{3.2f, 2.24f}, Vec2{0.5f, 180.0f / 280.0f});
    picture.layer = kPowerLayer;
    picture.order = 1;

    // The flame pours from the mouth to the ground; it lights what it touches.
    constexpr Vec3 kMouth{1.5f, 0.42f, 0};
    // The flame hangs on the art and moves with the wing beat; the mouth below has the same offset
    // but hangs on the root, so the area it watches doesn't bob with the picture.
    GameObject& fire = PowerPoint(w, "flame", kMouth, &art);
    fire.set_tag(std::string(tags::kFire));
    fire.transform().local_rotation = eng::Quat::from_euler_z(180);
    auto& jet = fire.add<eng::Sprite>("effects/flame.svg", Vec2{1.1f, 3.4f}, Vec2{0.5f, 92.0f / 96.0f});
    jet.layer = kPowerLayer;
    jet.order = 0;
    auto& flicker = fire.add<eng::Animator>();
    eng::Clip burn{"burn", 0.24f, true, {}, {}};
    burn.track("", PoseProperty::ScaleX, {{0, 1}, {0.12f, 1.15f}, {0.24f, 1}})
        .track("", PoseProperty::ScaleY, {{0, 1}, {0.12f, 0.94f}, {0.24f, 1}});
    flicker.add_state("burn", burn);
    auto& flame_area = eng::Collider::Box(fire, {1.2f, 3.4f}, {0, -1.7f}, true);
    flame_area.category = layers::kPower;
    flame_area.mask = layers::kEnemyBody;
    fire.SetActive(false);

    // What lies under the mouth: its enemies light the flame.
    GameObject& mouth = PowerPoint(w, "mouth", kMouth, &root);
    mouth.add<eng::AudioSource>(std::string(clip::kDragonRoar), 0.5f);
    auto& firing = mouth.add<Firing>();
    firing.Fire = fire.handle();
    firing.dragonRoaor = {std::string(clip::kDragonRoar), std::string(clip::kDragonRoarLow)};
    // Five units high and centred 2.5 below, the box reaches from the mouth straight down. At 2.4
    // it's twice as wide as the flame's own 1.2, so an enemy can be noticed before the jet would
    // touch it.
    auto& below = eng::Collider::Box(mouth, {2.4f, 5.0f}, {0, -2.5f}, true);
    below.category = layers::kPower;
    below.mask = layers::kEnemyBody;

    DragonAnimator(root);
    return root;
  };
}

eng::Template FireballTemplate() {
  return [](eng::World& w) -> GameObject& {
    GameObject& ball = w.create("fireball");
    ball.set_tag(std::string(tags::kFireball));
    auto& rb = ball.add<eng::RigidBody>(eng::BodyType::Dynamic);
    rb.set_gravity_scale(0);
    rb.sweep = true;
    auto& picture = ball.add<eng::Sprite>("effects/fireball.svg", Vec2{0.75f, 0.5f}, Vec2{66.0f / 96.0f, 0.5f});
    picture.layer = kPowerLayer;
    picture.order = 2;
    auto& area = eng::Collider::Circle(ball, 0.2f, {}, true);
    area.category = layers::kPower;
    area.mask = layers::kEnemyBody;

    GameObject& arrow = w.create("aiming arrow", &ball);
    arrow.add<Aimingbow>();
    auto& pointer = arrow.add<eng::Sprite>("effects/arrow.svg", Vec2{1.6f, 0.4f}, Vec2{0.05f, 0.5f});
    pointer.layer = kPowerLayer;
    pointer.order = 1;
    pointer.color = eng::Color::rgb(0xFFD23F);

    GameObject& blast = w.create("explosion", &ball);
    blast.add<Explode>().ac = std::string(clip::kExplosion);
    auto& burst = blast.add<eng::Sprite>("effects/explosion.svg", Vec2{2.4f, 2.4f});
    burst.layer = kPowerLayer;
    burst.order = 3;
    auto& bang = blast.add<eng::Animator>();
    eng::Clip grow{"blast", 0.9f, false, {}, {}};
    // Bursts to 1.1 in the first quarter second, then swells slowly to 1.4, or 2.4 x 1.4 = 3.36
    // units across. The Destroy event sits on the clip's last moment, 0.9 s; a change of length
    // has to move both it and the last keys.
    grow.track("", PoseProperty::ScaleX, {{0, 0.2f}, {0.25f, 1.1f}, {0.9f, 1.4f}})
        .track("", PoseProperty::ScaleY, {{0, 0.2f}, {0.25f, 1.1f}, {0.9f, 1.4f}})
        .event(0.9f, "Destroy");
    bang.add_state("blast", grow);
    blast.SetActive(false);

    auto& fb = ball.add<Fireball>();
    fb.aimerController = arrow.handle();
    fb.explosion = blast.handle();

    // Gathered from the ground into the hand, where it rests exactly.
    auto& gather = ball.add<eng::Animator>();
    // Lasts 0.8 s like the hero's gathering clip, so the ball can arrive as the arm comes up;
    // change the two lengths together. The last keys use Fireball's own rest constants, so the
    // clip ends on exactly the place the script knows.
    eng::Clip in{"gather", 0.8f, false, {}, {}};
    in.track("", PoseProperty::PositionX, {{0, -5.76f}, {0.8f, Fireball::kRestX}})
        .track("", PoseProperty::PositionY, {{0, -3.74f}, {0.8f, Fireball::kRestY}})
        .track("", PoseProperty::ScaleX, {{0, 0.3f}, {0.8f, 1}})
        .track("", PoseProperty::ScaleY, {{0, 0.3f}, {0.8f, 1}});
    gather.add_state("gather", in);
    return ball;
  };
}

GameObject& BuildHero(eng::World& w) {
  GameObject& hero = w.create("hero");
  hero.set_tag(std::string(tags::kAvatar));
  hero.transform().set_local_position(kHeroFeet);
  constexpr float kHeroScale = 1.25f;
  GameObject& rig = BuildUnitRig(hero, Side::Player, UnitKind::Swordsman, 4);
  rig.transform().local_scale = {kHeroScale, kHeroScale, 1};
  // The hero's hand holds the ball, not a sword.
  if (GameObject* sword = hero.find_child("rig/body/armF/hand/weapon")) sword->SetActive(false);
  std::vector<eng::Sprite*> parts;
  hero.get_all_in_children<eng::Sprite>(parts, true);
  for (eng::Sprite* s : parts) s->layer = DepthLayer(kHeroFeet.y);

  // Poses of the front arm: reaching back and down for the ball, holding it up,
  // and the throw.
  const std::string arm = "rig/body/armF", body = "rig/body";
  auto& anim = hero.add<eng::Animator>();
  // The body's single key at 0 has a purpose: shot ends with the body at -6, and this brings it
  // upright again.
  eng::Clip idle{"idle", 1.6f, true, {}, {}};
  idle.track(arm, PoseProperty::Rotation, {{0, 15}, {0.8f, 20}, {1.6f, 15}})
      .track(body, PoseProperty::Rotation, {{0, 0}});
  eng::Clip gathering{"gathering", 0.8f, false, {}, {}};
  gathering.track(arm, PoseProperty::Rotation, {{0, -20}, {0.3f, -45}, {0.8f, 150}})
      .track(body, PoseProperty::Rotation, {{0, 0}, {0.3f, 12}, {0.8f, 0}});
  eng::Clip holding{"holding", 1.2f, true, {}, {}};
  holding.track(arm, PoseProperty::Rotation, {{0, 150}, {0.6f, 146}, {1.2f, 150}})
      .track(body, PoseProperty::Rotation, {{0, 0}});
  eng::Clip shot{"shot", 0.5f, false, {}, {}};
  shot.track(arm, PoseProperty::Rotation, {{0, 160}, {0.15f, 80}, {0.5f, 70}})
      .track(body, PoseProperty::Rotation, {{0, 4}, {0.15f, -10}, {0.5f, -6}});
  anim.add_state("idle", idle);
  anim.add_state("gathering", gathering);
  anim.add_state("holding", holding);
  anim.add_state("shot", shot);
  anim.add_transition({"", "gathering", {{"gathering", true}}, 3, false});
  anim.add_transition({"", "holding", {{"holding", true}}, 3, false});
  // Gathering must be off for the throw to start, so a shot flag still set can't pull the hero out
  // of gathering the next ball.
  anim.add_transition({"", "shot", {{"shot", true}, {"gathering", false}}, 2, false});
  anim.add_transition({"shot", "idle", {}, 1, true});
  return hero;
}

GameObject& BuildAimTarget(eng::World& w, float aimSpeed) {
  GameObject& near_end = PowerPoint(w, "aim near end", kAimNear);
  GameObject& far_end = PowerPoint(w, "aim far end", kAimFar);
  GameObject& target = PowerPoint(w, "aim target", kAimNear);
  target.set_tag(std::string(tags::kAimer));
  auto& sight = target.add<eng::Sprite>("effects/aim_target.svg", Vec2{0.7f, 0.7f});
  sight.layer = kPowerLayer;
  sight.visible = false;
  target.add<AimSight>();
  auto& aim = target.add<Helpaiming>();
  aim.waypoints = {near_end.handle(), far_end.handle()};
  aim.aimSpeed = aimSpeed;
  // Index 1 is the far end. The target is created on the near end, index 0, so its first way leads
  // across the field.
  aim.wayPointIndexe = 1;
  return target;
}

eng::Template RainArrowTemplate() {
  return [](eng::World& w) -> GameObject& {
    GameObject& a = w.create("rain arrow");
    auto& rb = a.add<eng::RigidBody>(eng::BodyType::Dynamic);
    rb.set_gravity_scale(0);
    rb.set_freeze_rotation(true);
    // At full scale (0.035, 0.09) the arrow is drawn 0.9 long.
    auto& picture = a.add<eng::Sprite>("effects/arrow.svg", Vec2{0.9f / 0.035f, 0.225f / 0.09f});
    picture.layer = kPowerLayer - 1;
    auto& tip = eng::Collider::Box(a, {0.16f, 0.5f}, {}, true);
    tip.category = layers::kPower;
    // Enemy bodies and the towers' walls; only what carries the enemy's health is hit.
    tip.mask = layers::kEnemyBody | layers::kTower;
    auto& r = a.add<RainArrow>();
    r.arrowSpeed = kRainArrowSpeed;
    r.dammage = kRainArrowDamage;
    // Starts at 0.047 of full scale, which makes the arrow about 0.042 long and 0.011 high. The
    // drawn size above is divided by 0.035 and 0.09 so that full scale gives back 0.9 by 0.225.
    a.transform().local_scale = {0.035f * 0.047f, 0.09f * 0.047f, 1};
    return a;
  };
}

GameObject& AddBurningEffect(GameObject& body) {
  GameObject& burn = body.world().create("burning", &body);
  // The unit's root is drawn at (0.3, 0.24) times its depth: undone here, as the rig does.
  burn.transform().local_scale = {1 / kUnitScaleX, 1 / kUnitScaleY, 1};
  // The offset is divided for the same reason as the scale: with 0.24 it's 0.05 / 0.24 = 0.208
  // inside the unit, which the root's scale turns back into 0.05 times its depth.
  burn.transform().set_local_position({0, 0.05f / kUnitScaleY, 0});
  burn.add<Fired>();
  auto& flames = burn.add<eng::Sprite>("effects/flame.svg", Vec2{0.45f, 0.7f}, Vec2{0.5f, 92.0f / 96.0f});
  flames.layer = kPowerLayer - 2;
  auto& flicker = burn.add<eng::Animator>();
  eng::Clip lick{"lick", 0.3f, true, {}, {}};
  lick.track("", PoseProperty::ScaleY, {{0, 1}, {0.15f, 1.25f}, {0.3f, 1}})
      .track("", PoseProperty::ScaleX, {{0, 1}, {0.15f, 0.85f}, {0.3f, 1}});
  flicker.add_state("lick", lick);
  burn.SetActive(false);
  return burn;
}

std::vector<eng::ObjectHandle> BuildLegionPoints(eng::World& w) {
  GameObject& holder = w.create("legion points");
  std::vector<eng::ObjectHandle> points;
  for (int i = 0; i < 6; ++i) {
    // The 5 is the number of gaps between six points. Point 0 lies 0.2 under the ground's top and
    // point 5 lands at kGroundTop - 0.2 - (kGroundTop - kGroundBottom - 0.35) = kGroundBottom +
    // 0.15, so the line stays inside the field.
    float y = kGroundTop - 0.2f - (kGroundTop - kGroundBottom - 0.35f) * float(i) / 5.0f;
    // Even points stand 0.25 to the left and odd ones 0.25 to the right, so neighbours are
    // staggered instead of standing in one file.
    float x = kDeployX + (i % 2 == 0 ? -0.25f : 0.25f);
    points.push_back(PowerPoint(w, "legion point " + std::to_string(i), {x, y, 0}, &holder).handle());
  }
  return points;
}

}  // namespace sl
