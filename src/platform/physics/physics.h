#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/physics_steps.h"

class b2Body;
class b2Fixture;

namespace eng {

class World;
class Collider;
class RigidBody;
struct PhysicsImpl;

enum class BodyType { Static, Kinematic, Dynamic };

// The engine's rigid body over Box2D. Moving the object's transform moves the body
// before the next step; the body's motion is written back after each step.
class RigidBody : public Component {
 public:
  explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~RigidBody() override;

  BodyType type() const { return type_; }
  void set_type(BodyType type);  // the same type again is a no-op

  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);
  void add_force(Vec2 force);
  void add_impulse(Vec2 impulse);

  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float s);
  bool freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(bool f);
  float linear_damping = 0;
  // Fast bodies: each step also casts a ray from the last position, so a thin
  // trigger between two steps is still met.
  bool sweep = false;

  // Where to draw the body between its last two physics states.
  Vec3 interpolated_position(float alpha) const;
  float interpolated_rotation(float alpha) const;
  bool has_body() const { return body_ != nullptr; }

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_active_changed(bool active) override;

 private:
  friend struct PhysicsImpl;
  friend class PhysicsWorld;
  BodyType type_;
  float gravity_scale_ = 1;
  bool freeze_rotation_ = false;
  Vec2 pending_velocity_;
  float pending_angular_ = 0;
  Vec2 pending_force_;
  Vec2 pending_impulse_;
  b2Body* body_ = nullptr;
  Vec3 synced_position_;
  float synced_rotation_ = 0;
  Vec3 previous_position_;
  float previous_rotation_ = 0;
  bool teleported_ = true;
};

enum class ShapeKind { Box, Circle };

// A box or circle shape on the object. It belongs to the nearest rigid body on the
// object or its ancestors; without one it stands still as a static shape.
class Collider : public Component {
 public:
  static Collider& Box(GameObject& o, Vec2 size, Vec2 offset = {}, bool trigger = false);
  static Collider& Circle(GameObject& o, float radius, Vec2 offset = {}, bool trigger = false);

  Collider(ShapeKind kind, Vec2 size, float radius, Vec2 offset, bool trigger)
      : kind(kind), size(size), radius(radius), offset(offset), is_trigger(trigger) {}
  ~Collider() override;

  const ShapeKind kind;
  const Vec2 size;
  const float radius;
  const Vec2 offset;
  const bool is_trigger;
  // Which layers this shape is on and which it meets (both ways must agree).
  uint16_t category = 0x0001;
  uint16_t mask = 0xFFFF;

  bool overlaps_point(Vec2 world_point) const;
  RigidBody* attached_body() const { return attached_; }

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_active_changed(bool active) override;

 private:
  friend struct PhysicsImpl;
  friend class RigidBody;
  b2Fixture* fixture_ = nullptr;
  b2Body* own_body_ = nullptr;  // static body for a shape with no rigid body
  RigidBody* attached_ = nullptr;
};

// One Box2D world per game world, made when its first body or shape arrives and
// stepped by the world's frame. Changes to bodies happen only outside Box2D's
// callbacks; contacts are buffered and handed to behaviours after each step.
class PhysicsWorld final : public PhysicsSteps {
 public:
  // The world's physics, installed on it at the first call.
  static PhysicsWorld& of(World& world);

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  void set_gravity(Vec2 g);
  void step(float dt) override;
  void flush_pending() override;
  void tap_targets_at(Vec2 point, std::vector<TapTarget>& out) override;
  // Shapes under a world point, topmost (newest) first.
  void shapes_at(Vec2 point, std::vector<Collider*>& out);
  uint64_t steps_taken() const;
  size_t body_count() const;

 private:
  friend class RigidBody;
  friend class Collider;
  std::unique_ptr<PhysicsImpl> impl_;
};

}  // namespace eng
