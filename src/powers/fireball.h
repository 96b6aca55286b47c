#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace eng {
class Animator;
class RigidBody;
}  // namespace eng

namespace sl {

// The hero's fireball: gathered into the hand, aimed along the aiming arrow and
// thrown once; the first enemy it touches takes a heavy hit and it explodes.
class Fireball : public eng::Behaviour {
 public:
  // Where the gather clip leaves the ball: the hand. Exact values: the hero's
  // holding pose and the arrow's showing rest on equality with them.
  static constexpr float kRestX = -5.02f;
  static constexpr float kRestY = -2.3f;
  static constexpr float kMissSeconds = 6;
  static constexpr float kAfterHitSeconds = 2;

  eng::ObjectHandle aimerController;  // set in the template: the aiming arrow
  eng::RigidBody* rb = nullptr;
  float fireBallSpeed = 40;
  eng::Animator* animator = nullptr;
  eng::ObjectHandle explosion;  // set in the template
  eng::ObjectHandle shooter;    // the hero, found at start
  float fireballdammage = 1000;
  float initialX = kRestX;
  eng::ObjectHandle shootCanvas;  // found at start

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::GameObject& other) override;

  void ShootFire();
  void ShootFireBall();
  void ChangeAnimationState();
  void ActDeaAimerController();
  eng::Sequence Destroy(float timeToDestroy);

  bool thrown() const { return thrown_; }
  bool exploded() const { return exploded_; }

 private:
  void FaceAim();
  void Throw();
  void SetShooterFlags(bool shot, bool gathering, bool holding);
  void ShowShootCanvas(bool visible);
  bool thrown_ = false;
  bool exploded_ = false;
};

}  // namespace sl
