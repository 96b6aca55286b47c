/*
 * Takes the ball from aiming through the throw to its removal. Update copies the arrow's angle
 * onto the ball, and Throw, reached from ShootFire or the space key, turns that angle into a
 * velocity. The flags thrown_ and exploded_ are never reset, so one ball is thrown at most once. A
 * miss and a hit both end in the timed Destroy.
 */
#include "powers/fireball.h"

#include "base/tags.h"
#include "base/unit_lists.h"
#include "battle/defender.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"

namespace sl {

namespace {

eng::Sprite* FirstSprite(eng::GameObject* o) { return o ? o->get_in_children<eng::Sprite>(true) : nullptr; }

}  // namespace

void Fireball::Start() {
  shootCanvas = FindTagged(world(), tags::kShootCanvas);
  shooter = FindTagged(world(), tags::kAvatar);
  animator = object().get<eng::Animator>();
  rb = object().get<eng::RigidBody>();
}

void Fireball::Update() {
  FaceAim();
  ChangeAnimationState();
  ShootFireBall();
  ActDeaAimerController();
}

void Fireball::FaceAim() {
  // By its angle: the arrow is the ball's child, and copying its rotation product
  // back each frame would let rounding grow without bound.
  if (eng::GameObject* arrow = world().get(aimerController))
    transform().set_rotation(eng::Quat::from_euler_z(arrow->transform().rotation().euler_z()));
}

void Fireball::SetShooterFlags(bool shot, bool gathering, bool holding) {
  eng::GameObject* hero = world().get(shooter);
  auto* anim = hero ? hero->get<eng::Animator>() : nullptr;
  if (!anim) return;
  anim->SetBool("shot", shot);
  anim->SetBool("gathering", gathering);
  anim->SetBool("holding", holding);
}

void Fireball::ChangeAnimationState() {
  float x = transform().position().x;
  // The ball's x picks the hero's pose: with initialX at -5.02, an x of -4 sets shot, -6 sets
  // gathering, and exactly -5.02 sets holding.
  if (x > initialX) SetShooterFlags(true, false, false);
  else if (x < initialX) SetShooterFlags(false, true, false);
  else SetShooterFlags(false, false, true);
}

void Fireball::ShootFireBall() {
  if (!world().input().key_down(eng::Key::Space)) return;
  // The key throws as the button does, keeping the panel up and the rotation free.
  Throw();
}

void Fireball::ShootFire() {
  if (thrown_ || exploded_ || object().destroyed()) return;
  if (rb) rb->set_freeze_rotation(true);
  // Must come before Throw, which reads the flight direction from this rotation; the arrow may
  // have turned since the last Update.
  FaceAim();
  Throw();
  ShowShootCanvas(false);
}

void Fireball::Throw() {
  // Once: a second press would send a spent or exploded ball off again.
  if (thrown_ || exploded_) return;
  thrown_ = true;
  eng::GameObject* hero = world().get(shooter);
  if (auto* anim = hero ? hero->get<eng::Animator>() : nullptr) {
    anim->SetBool("shot", true);
    anim->SetBool("gathering", false);
  }
  // The clip that gathers the ball into the hand must not go on placing it once the velocity
  // carries it.
  if (animator) animator->enabled = false;
  world().log("shoot");
  if (eng::GameObject* arrow = world().get(aimerController)) arrow->SetActive(false);
  // The ball's own x axis in world terms: at 90 degrees it is (0, 1), so a speed of 40 gives a
  // velocity of (0, 40).
  eng::Vec3 along = transform().rotation().rotate({1, 0, 0});
  if (rb) rb->set_velocity(eng::Vec2{along.x, along.y} * fireBallSpeed);
  StartSequence(Destroy(kMissSeconds));
}

void Fireball::ActDeaAimerController() {
  if (eng::Sprite* picture = FirstSprite(world().get(aimerController)))
    picture->visible = transform().position().y == kRestY;
}

void Fireball::OnTriggerEnter(eng::GameObject& other) {
  if (!other.compare_tag(tags::kEnemy)) return;
  exploded_ = true;
  // Destroyed by its own clip's end: a gone explosion stays gone.
  if (eng::GameObject* blast = world().get(explosion)) blast->SetActive(true);
  if (auto* health = other.get<defender>()) health->DealDamage(fireballdammage);
  // The ball is only hidden and stopped here; the object itself stays until a Destroy countdown
  // ends.
  object().for_each_component<eng::Sprite>([](eng::Sprite& s) { s.visible = false; });
  if (rb) rb->set_velocity({0, 0});
  if (eng::Sprite* picture = FirstSprite(world().get(aimerController))) picture->visible = false;
  ShowShootCanvas(false);
  // The miss countdown from the throw keeps running too, and the earlier one wins: a hit 1 s after
  // the throw removes the ball at 3 s, a hit at 5 s removes it at 6 s.
  StartSequence(Destroy(kAfterHitSeconds));
}

void Fireball::ShowShootCanvas(bool visible) {
  if (eng::GameObject* canvas = world().get(shootCanvas)) canvas->SetActive(visible);
}

eng::Sequence Fireball::Destroy(float timeToDestroy) {
  co_await eng::WaitForSecondsRealtime(timeToDestroy);
  world().destroy(object());
}

}  // namespace sl
