#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/world.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
Vec2 from_b2(b2Vec2 v) { return {v.x, v.y}; }
b2BodyType to_b2(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    default: return b2_dynamicBody;
  }
}
Collider* collider_of(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
}  // namespace

// What a contact event remembers: handles only, since either side may be removed
// before the event is handed out.
struct ContactEvent {
  ObjectHandle shape_a, body_a, shape_b, body_b;
  bool begin;
};

// A receiver and the shape it touches, for the begins that were heard.
struct HeardPair {
  ObjectHandle receiver, other;
  bool operator==(const HeardPair&) const = default;
};
struct HeardPairHash {
  size_t operator()(const HeardPair& p) const noexcept {
    return std::hash<ObjectHandle>{}(p.receiver) * 31 ^ std::hash<ObjectHandle>{}(p.other);
  }
};

struct PhysicsImpl : b2ContactListener {
  World& world;
  b2World b2{b2Vec2(0, -9.81f)};
  std::vector<RigidBody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<ContactEvent> events;  // buffered by Box2D's callbacks, handed out after
  // An end reaches only a side that heard the begin.
  std::unordered_set<HeardPair, HeardPairHash> heard;
  uint64_t steps = 0;
  bool delivering = false;
  // Box2D's continuous pass looks at every contact each step for two solid shapes
  // that may pass through each other; with fewer than two solid shapes (a battle's
  // shapes are all triggers) there are none, and it is left out.
  int solid_shapes = 0;

  explicit PhysicsImpl(World& w) : world(w) { b2.SetContactListener(this); }
  ~PhysicsImpl() override { b2.SetContactListener(nullptr); }

  static bool reports(b2Fixture* a, b2Fixture* b) { return a->IsSensor() || b->IsSensor(); }

  ContactEvent make_event(Collider* a, Collider* b, bool begin) {
    auto body_of = [](Collider* c) { return c->attached_ ? c->attached_->object().handle() : c->object().handle(); };
    return {a->object().handle(), body_of(a), b->object().handle(), body_of(b), begin};
  }
  void BeginContact(b2Contact* c) override {
    if (reports(c->GetFixtureA(), c->GetFixtureB()))
      events.push_back(make_event(collider_of(c->GetFixtureA()), collider_of(c->GetFixtureB()), true));
  }
  void EndContact(b2Contact* c) override {
    if (reports(c->GetFixtureA(), c->GetFixtureB()))
      events.push_back(make_event(collider_of(c->GetFixtureA()), collider_of(c->GetFixtureB()), false));
  }

  // --- creation and sync, outside every callback ---

  void create_body(RigidBody& rb) {
    Transform& t = rb.transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = to_b2(rb.type_);
    def.position = {p.x, p.y};
    def.angle = t.rotation().euler_z() * kDegToRad;
    def.fixedRotation = rb.freeze_rotation_;
    def.gravityScale = rb.gravity_scale_;
    def.allowSleep = false;  // moved bodies are not woken by SetTransform
    def.linearDamping = rb.linear_damping;
    def.linearVelocity = to_b2(rb.pending_velocity_);
    def.angularVelocity = rb.pending_angular_ * kDegToRad;
    rb.body_ = b2.CreateBody(&def);
    rb.synced_position_ = rb.previous_position_ = p;
    rb.synced_rotation_ = rb.previous_rotation_ = t.rotation().euler_z();
  }

  void create_fixture(Collider& c) {
    RigidBody* rb = c.object().get_in_parent<RigidBody>();
    if (rb && !rb->object().active_in_hierarchy()) return;
    b2Body* body;
    Vec2 local;
    if (rb) {
      if (!rb->body_) create_body(*rb);
      body = rb->body_;
      // Where the shape sits on its body, unscaled: a drawn scale change never moves it.
      Vec3 rel = c.transform().position() - rb->transform().position();
      Vec3 r = rb->transform().rotation().inverse().rotate(rel);
      local = {r.x, r.y};
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      Vec3 p = c.transform().position();
      def.position = {p.x, p.y};
      def.angle = c.transform().rotation().euler_z() * kDegToRad;
      c.own_body_ = b2.CreateBody(&def);
      body = c.own_body_;
      local = {};
    }
    local = local + c.offset;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (c.kind == ShapeKind::Box) {
      box.SetAsBox(std::max(c.size.x * 0.5f, 0.005f), std::max(c.size.y * 0.5f, 0.005f), to_b2(local), 0);
      def.shape = &box;
    } else {
      circle.m_p = to_b2(local);
      circle.m_radius = std::max(c.radius, 0.005f);
      def.shape = &circle;
    }
    def.isSensor = c.is_trigger;
    def.density = 1;
    def.friction = 0.2f;
    def.filter.categoryBits = c.category;
    def.filter.maskBits = c.mask;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
    c.attached_ = rb;
    if (!c.is_trigger) ++solid_shapes;
  }

  void prepare() {
    for (RigidBody* rb : bodies)
      if (!rb->body_ && rb->object().active_in_hierarchy()) create_body(*rb);
    for (Collider* c : colliders)
      if (!c->fixture_ && c->object().active_in_hierarchy()) create_fixture(*c);
  }

  static bool moved(Vec3 a, Vec3 b, float ra, float rb) { return a.x != b.x || a.y != b.y || ra != rb; }

  // `step_start`: the poses now are where the coming step starts from (drawing).
  void sync_in(bool step_start) {
    for (RigidBody* rb : bodies) {
      if (!rb->body_ || !rb->object().active_in_hierarchy()) continue;
      Transform& t = rb->transform();
      Vec3 p = t.position();
      float r = t.rotation().euler_z();
      if (moved(p, rb->synced_position_, r, rb->synced_rotation_)) {
        rb->body_->SetTransform({p.x, p.y}, r * kDegToRad);
        rb->synced_position_ = p;
        rb->synced_rotation_ = r;
      }
      if (!step_start) continue;
      rb->previous_position_ = rb->synced_position_;
      rb->previous_rotation_ = rb->synced_rotation_;
      if (rb->pending_force_.x != 0 || rb->pending_force_.y != 0) rb->body_->ApplyForceToCenter(to_b2(rb->pending_force_), true);
      if (rb->pending_impulse_.x != 0 || rb->pending_impulse_.y != 0)
        rb->body_->ApplyLinearImpulseToCenter(to_b2(rb->pending_impulse_), true);
      rb->pending_force_ = rb->pending_impulse_ = {};
    }
    for (Collider* c : colliders) {
      if (!c->own_body_) continue;
      Vec3 p = c->transform().position();
      b2Vec2 at = c->own_body_->GetPosition();
      float r = c->transform().rotation().euler_z();
      if (p.x != at.x || p.y != at.y || std::fabs(r * kDegToRad - c->own_body_->GetAngle()) > 1e-6f)
        c->own_body_->SetTransform({p.x, p.y}, r * kDegToRad);
    }
  }

  void sync_out() {
    for (RigidBody* rb : bodies) {
      if (!rb->body_ || rb->type_ == BodyType::Static || !rb->body_->IsEnabled()) continue;
      b2Vec2 p = rb->body_->GetPosition();
      Transform& t = rb->transform();
      Vec3 now = t.position();
      Vec3 next{p.x, p.y, now.z};
      float r = rb->body_->GetAngle() * kRadToDeg;
      if (moved(now, next, t.rotation().euler_z(), r)) {
        t.set_position(next);
        if (!rb->freeze_rotation_) t.set_rotation(Quat::from_euler_z(r));
      }
      rb->synced_position_ = t.position();
      rb->synced_rotation_ = t.rotation().euler_z();
    }
  }

  // Whether the pair reports to the game: their layers meet and one is a trigger.
  static bool reported_pair(const b2Fixture* mine, const b2Fixture* other) {
    const b2Filter& fa = mine->GetFilterData();
    const b2Filter& fb = other->GetFilterData();
    return (fa.categoryBits & fb.maskBits) && (fb.categoryBits & fa.maskBits) && (mine->IsSensor() || other->IsSensor());
  }

  // A fast body may jump over a thin trigger between two steps: cast a ray over
  // its path and report what it crossed but does not touch now. The ray asks
  // the layers before it tests a shape, as most of a crowd it flies over is of
  // a layer it never meets.
  struct PathHits {
    const b2BroadPhase* phase;
    b2Body* body;
    std::vector<b2Fixture*> hits;
    float RayCastCallback(const b2RayCastInput& input, int32 proxy_id) {
      auto* proxy = static_cast<b2FixtureProxy*>(phase->GetUserData(proxy_id));
      // The tree's boxes are padded: most shapes a short path meets there lie
      // off it, which the shape's own tight box tells before the shape is read.
      if (!crosses(input.p1, input.p2, proxy->aabb)) return input.maxFraction;
      b2Fixture* other = proxy->fixture;
      if (other->GetBody() != body && met_by(other)) {
        b2RayCastOutput out;
        if (other->RayCast(&out, input, proxy->childIndex)) hits.push_back(other);
      }
      return input.maxFraction;  // every crossing, not only the first
    }
    // Whether the segment may meet the box, with a margin far above rounding: a
    // shape lies inside its box, so a "no" means its own ray test misses too.
    static bool crosses(b2Vec2 from, b2Vec2 to, const b2AABB& box) {
      constexpr float kMargin = 1e-3f;
      float enter = 0, leave = 1;
      const float start[2] = {from.x, from.y}, run[2] = {to.x - from.x, to.y - from.y};
      const float low[2] = {box.lowerBound.x - kMargin, box.lowerBound.y - kMargin};
      const float high[2] = {box.upperBound.x + kMargin, box.upperBound.y + kMargin};
      for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(run[axis]) < 1e-9f) {
          if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
          continue;
        }
        float a = (low[axis] - start[axis]) / run[axis], b = (high[axis] - start[axis]) / run[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return false;
      }
      return true;
    }
    bool met_by(const b2Fixture* other) const {
      for (const b2Fixture* mine = body->GetFixtureList(); mine; mine = mine->GetNext())
        if (reported_pair(mine, other)) return true;
      return false;
    }
  };

  static bool same_pair(b2Contact* c, b2Fixture* mine, b2Fixture* other) {
    return (c->GetFixtureA() == mine && c->GetFixtureB() == other) || (c->GetFixtureB() == mine && c->GetFixtureA() == other);
  }

  // A contact of two bodies is on both their lists: walking both in step, the
  // shorter one (a fighter's few, not an arrow's many) ends the search.
  static bool touching(b2Fixture* mine, b2Fixture* other) {
    for (b2ContactEdge *a = mine->GetBody()->GetContactList(), *b = other->GetBody()->GetContactList(); a && b;
         a = a->next, b = b->next) {
      if (a->contact->IsTouching() && same_pair(a->contact, mine, other)) return true;
      if (b->contact->IsTouching() && same_pair(b->contact, mine, other)) return true;
    }
    return false;
  }

  void sweep(RigidBody& rb) {
    b2Vec2 from = to_b2(rb.previous_position_.xy());
    b2Vec2 to = rb.body_->GetPosition();
    if (b2DistanceSquared(from, to) < 1e-8f) return;
    PathHits path{&b2.GetContactManager().m_broadPhase, rb.body_, {}};
    b2RayCastInput ray;
    ray.p1 = from;
    ray.p2 = to;
    ray.maxFraction = 1;
    path.phase->RayCast(&path, ray);
    for (b2Fixture* other : path.hits) {
      for (b2Fixture* mine = rb.body_->GetFixtureList(); mine; mine = mine->GetNext()) {
        if (!reported_pair(mine, other) || touching(mine, other)) continue;
        // Overlapping now: Box2D itself reports it on the next step.
        if (b2TestOverlap(mine->GetShape(), 0, other->GetShape(), 0, rb.body_->GetTransform(), other->GetBody()->GetTransform()))
          continue;
        events.push_back(make_event(collider_of(mine), collider_of(other), true));
        events.push_back(make_event(collider_of(mine), collider_of(other), false));
      }
    }
  }

  // --- delivery ---

  void tell(GameObject& shape, GameObject* body, GameObject& other, bool begin) {
    auto to = [&](GameObject& receiver) {
      const auto& comps = receiver.components();
      for (size_t i = 0; i < comps.size() && receiver.alive(); ++i) {
        auto* b = comps[i]->as_behaviour();
        if (!b || !b->enabled || !b->awoken()) continue;
        if (begin)
          b->OnTriggerEnter(other);
        else
          b->OnTriggerExit(other);
      }
    };
    to(shape);
    if (body && body != &shape) to(*body);
  }

  void deliver() {
    if (delivering) return;
    delivering = true;
    // Index loop: contact steps may disable shapes and so add end events.
    for (size_t i = 0; i < events.size(); ++i) {
      ContactEvent e = events[i];
      GameObject* a = world.get_unremoved(e.shape_a);
      GameObject* b = world.get_unremoved(e.shape_b);
      HeardPair ab{e.shape_a, e.shape_b}, ba{e.shape_b, e.shape_a};
      if (!a || !b) {
        heard.erase(ab);
        heard.erase(ba);
        continue;
      }
      if (e.begin) {
        if (!a->alive() || !b->alive()) continue;
        // Both sides hear a contact that began while both were there, even when the
        // first side's step removed itself (an arrow gone at its first hit).
        heard.insert(ab);
        tell(*a, world.get(e.body_a), *b, true);
        if (!b->alive()) continue;
        heard.insert(ba);
        tell(*b, world.get(e.body_b), *a, true);
      } else {
        if (heard.erase(ab) && a->alive()) tell(*a, world.get(e.body_a), *b, false);
        if (heard.erase(ba) && b->alive()) tell(*b, world.get(e.body_b), *a, false);
      }
    }
    events.clear();
    delivering = false;
  }
};

// --- RigidBody ---

RigidBody::~RigidBody() = default;

void RigidBody::on_attach() { PhysicsWorld::of(world()).impl_->bodies.push_back(this); }

void RigidBody::on_detach() {
  PhysicsImpl& p = *PhysicsWorld::of(world()).impl_;
  std::erase(p.bodies, this);
  if (!body_) return;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    Collider* c = collider_of(f);
    if (!c->is_trigger) --p.solid_shapes;
    c->fixture_ = nullptr;
    c->attached_ = nullptr;
  }
  p.b2.DestroyBody(body_);
  body_ = nullptr;
}

void RigidBody::on_active_changed(bool active) {
  if (!body_) return;
  if (active) {
    Vec3 pos = transform().position();
    body_->SetTransform({pos.x, pos.y}, transform().rotation().euler_z() * kDegToRad);
    synced_position_ = previous_position_ = pos;
    synced_rotation_ = previous_rotation_ = transform().rotation().euler_z();
  }
  body_->SetEnabled(active);  // Box2D reports the ended contacts here; they wait for the frame
}

void RigidBody::set_type(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (body_) body_->SetType(to_b2(type));
}

Vec2 RigidBody::velocity() const { return body_ ? from_b2(body_->GetLinearVelocity()) : pending_velocity_; }
void RigidBody::set_velocity(Vec2 v) {
  pending_velocity_ = v;
  if (body_) body_->SetLinearVelocity(to_b2(v));
}
float RigidBody::angular_velocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : pending_angular_; }
void RigidBody::set_angular_velocity(float dps) {
  pending_angular_ = dps;
  if (body_) body_->SetAngularVelocity(dps * kDegToRad);
}
void RigidBody::add_force(Vec2 f) { pending_force_ = pending_force_ + f; }
void RigidBody::add_impulse(Vec2 i) { pending_impulse_ = pending_impulse_ + i; }
void RigidBody::set_gravity_scale(float s) {
  gravity_scale_ = s;
  if (body_) body_->SetGravityScale(s);
}
void RigidBody::set_freeze_rotation(bool f) {
  freeze_rotation_ = f;
  if (body_) body_->SetFixedRotation(f);
}

Vec3 RigidBody::interpolated_position(float alpha) const {
  if (!body_) return transform().position();
  Vec3 a = previous_position_, b = synced_position_;
  return {a.x + (b.x - a.x) * alpha, a.y + (b.y - a.y) * alpha, transform().position().z};
}

float RigidBody::interpolated_rotation(float alpha) const {
  if (!body_) return transform().rotation().euler_z();
  float d = std::remainder(synced_rotation_ - previous_rotation_, 360.0f);
  return previous_rotation_ + d * alpha;
}

// --- Collider ---

Collider& Collider::Box(GameObject& o, Vec2 size, Vec2 offset, bool trigger) {
  return o.add<Collider>(ShapeKind::Box, size, 0.0f, offset, trigger);
}
Collider& Collider::Circle(GameObject& o, float radius, Vec2 offset, bool trigger) {
  return o.add<Collider>(ShapeKind::Circle, Vec2{}, radius, offset, trigger);
}

Collider::~Collider() = default;

void Collider::on_attach() { PhysicsWorld::of(world()).impl_->colliders.push_back(this); }

static void drop_fixture(PhysicsImpl& p, b2Fixture*& fixture, b2Body*& own_body, RigidBody* attached, bool solid) {
  if (solid && fixture) --p.solid_shapes;
  if (own_body) {
    p.b2.DestroyBody(own_body);
  } else if (fixture && attached && attached->has_body()) {
    fixture->GetBody()->DestroyFixture(fixture);
  }
  fixture = nullptr;
  own_body = nullptr;
}

void Collider::on_detach() {
  PhysicsImpl& p = *PhysicsWorld::of(world()).impl_;
  std::erase(p.colliders, this);
  drop_fixture(p, fixture_, own_body_, attached_, !is_trigger);
  attached_ = nullptr;
}

void Collider::on_active_changed(bool active) {
  if (active) return;  // made again before the next step
  drop_fixture(*PhysicsWorld::of(world()).impl_, fixture_, own_body_, attached_, !is_trigger);
  attached_ = nullptr;
}

bool Collider::overlaps_point(Vec2 p) const { return fixture_ && fixture_->TestPoint(to_b2(p)); }

// --- PhysicsWorld ---

PhysicsWorld& PhysicsWorld::of(World& world) {
  // Only this module installs a world's physics, so what is there is a PhysicsWorld.
  if (PhysicsSteps* installed = world.physics()) return static_cast<PhysicsWorld&>(*installed);
  auto made = std::make_unique<PhysicsWorld>(world);
  PhysicsWorld& physics = *made;
  world.set_physics(std::move(made));
  return physics;
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<PhysicsImpl>(world)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::set_gravity(Vec2 g) { impl_->b2.SetGravity(to_b2(g)); }

void PhysicsWorld::step(float dt) {
  PhysicsImpl& p = *impl_;
  p.deliver();  // anything ended since the last step goes first
  p.prepare();
  p.sync_in(true);
  p.b2.SetContinuousPhysics(p.solid_shapes >= 2);
  p.b2.Step(dt, 8, 3);
  ++p.steps;
  for (RigidBody* rb : p.bodies)
    if (rb->sweep && rb->body_ && rb->body_->IsEnabled()) p.sweep(*rb);
  p.sync_out();
  p.deliver();
}

void PhysicsWorld::flush_pending() { impl_->deliver(); }

void PhysicsWorld::shapes_at(Vec2 point, std::vector<Collider*>& out) {
  out.clear();
  impl_->prepare();
  impl_->sync_in(false);
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(point)) out->push_back(collider_of(f));
      return true;
    }
  } q;
  q.point = to_b2(point);
  q.out = &out;
  b2AABB box;
  box.lowerBound = {point.x - 0.001f, point.y - 0.001f};
  box.upperBound = {point.x + 0.001f, point.y + 0.001f};
  impl_->b2.QueryAABB(&q, box);
  std::erase_if(out, [](Collider* c) { return !c->object().alive(); });
  std::stable_sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->object().serial() > b->object().serial(); });
}

void PhysicsWorld::tap_targets_at(Vec2 point, std::vector<TapTarget>& out) {
  std::vector<Collider*> shapes;
  shapes_at(point, shapes);
  out.clear();
  for (Collider* shape : shapes)
    out.push_back({&shape->object(), shape->attached_body() ? &shape->attached_body()->object() : nullptr});
}

uint64_t PhysicsWorld::steps_taken() const { return impl_->steps; }
size_t PhysicsWorld::body_count() const { return size_t(impl_->b2.GetBodyCount()); }

}  // namespace eng
