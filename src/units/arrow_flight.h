#pragma once
// The flight both sides' arrows share: launched along the arrow's right direction,
// turned along the path every frame, stuck into the ground once it falls `freezY`
// below its launch height, gone when it climbs 2 above it or leaves the field, and
// spent on the first body of the other side that it touches.
#include <cmath>
#include <string_view>

#include "audio/game_clips.h"
#include "audio/play_effect.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace sl {

template <class Health>
class ArrowFlight : public eng::Behaviour {
 public:
  float dammage;
  eng::RigidBody* rb = nullptr;  // its own, taken at start
  float initial = 0;
  float arrowSpeed = 0;  // set in the arrow template
  float angle = 0;
  float speedOffset = 0;
  float freezY = 0;  // set in the arrow template

  void Start() override {
    speedOffset = world().random().range_float(-0.5f, 0.5f);
    initial = transform().position().y;
    rb = object().template get<eng::RigidBody>();
    eng::Vec3 right = transform().rotation().rotate({1, 0, 0});
    float v = arrowSpeed + speedOffset;
    if (rb) rb->set_velocity({right.x * v, right.y * v});
  }

  void Update() override {
    if (rb) {
      eng::Vec2 v = rb->velocity();
      angle = std::atan2(v.y, v.x) * 57.29578f;
      transform().set_rotation(eng::Quat::from_euler_z(angle));
    }
    Freeze();
    Destroy();
  }

  void OnTriggerEnter(eng::GameObject& other) override {
    if (spent_) return;
    auto* h = other.get<Health>();
    if (!h) return;  // only a body carrying the health itself is hit
    spent_ = true;
    PlayEffect(world(), clip::kArrowHit, kArrowHitVolume);
    h->DealDamage(dammage);
    world().destroy(object());
  }

  void Freeze() {
    if (transform().position().y > initial - freezY) return;
    if (rb) {
      rb->set_velocity({0, 0});
      rb->set_type(eng::BodyType::Kinematic);
    }
    transform().set_rotation(eng::Quat::from_euler_z(stuckAngle_));
    ShowStuck();
    StartSequence(Dest());
  }

  void Destroy() {
    eng::Vec3 p = transform().position();
    // Climbed too high, or flown off the field (the field is far narrower than 40).
    if (initial < p.y - 2 || std::fabs(p.x) > 40 || std::fabs(p.y) > 40) world().destroy(object());
  }

  eng::Sequence Dest() {
    co_await eng::WaitForSeconds(0.5f);
    world().destroy(object());
  }

 protected:
  ArrowFlight(float defaultDammage, float stuckAngle) : dammage(defaultDammage), stuckAngle_(stuckAngle) {}

 private:
  void ShowStuck() {
    if (stuck_) return;
    stuck_ = true;
    if (auto* f = object().find_child("flight")) f->SetActive(false);
    if (auto* s = object().find_child("stuck")) s->SetActive(true);
  }

  float stuckAngle_;
  bool spent_ = false;
  bool stuck_ = false;
};

}  // namespace sl
