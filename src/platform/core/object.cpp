/*
 * Works out world placement by walking up the parents, keeps the object tree with its cached
 * active and logic flags, and calls behaviours' named operations. Tag, activity and component
 * changes are written to the object first and then reported to the World, whose handlers read the
 * new state. Moves and changes of parent also go to the tag roster watching the object, if there
 * is one.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <atomic>

#include "platform/core/tag_roster.h"
#include "platform/core/world.h"

namespace eng {

// The first call returns 0, the next 1, and so on. World uses these numbers as indexes into its
// per-type lists, so they stay dense.
size_t next_type_number() {
  static std::atomic<size_t> next{0};
  return next++;
}


// Only the first operation with a matching name is called.
bool Behaviour::Invoke(std::string_view operation) {
  for (const Operation& op : Operations())
    if (op.name == operation) {
      op.call(*this);
      return true;
    }
  return false;
}

bool Behaviour::HasOperation(std::string_view operation) const {
  for (const Operation& op : Operations())
    if (op.name == operation) return true;
  return false;
}

// The entry carries both this behaviour and the object's handle: StopAllSequences ends only this
// behaviour's sequences, while deactivating or destroying the object ends those of all its
// behaviours.
void Behaviour::StartSequence(Sequence seq) { world().scheduler().start(std::move(seq), this, object().handle()); }
void Behaviour::StopAllSequences() { world().scheduler().stop_owner(this); }

// --- Transform ---

// The world position, rotation and scale in one walk up the parents: read one
// by one, each level would walk its parents again for each of the three.
// The arithmetic is the same as the single reads', step for step.
Transform::Pose Transform::world_pose() const {
  const GameObject* p = owner_->parent();
  if (!p) return {local_position_, local_rotation, local_scale};
  Pose up = p->transform().world_pose();
  // Mirrored means exactly one of x and y is negative. A scale of (-1, -1) is a half turn, so it
  // does not count.
  bool mirrored = (up.scale.x < 0) != (up.scale.y < 0);
  // Scale, then rotate, then move: with a parent at x = 10, scale 2 and no rotation, a local x of
  // 1 lands at 12.
  return {up.position + up.rotation.rotate(scale_each(up.scale, local_position_)),
          up.rotation * (mirrored ? local_rotation.inverse() : local_rotation), scale_each(up.scale, local_scale)};
}

void Transform::set_position(Vec3 world) {
  const GameObject* p = owner_->parent();
  set_local_position(p ? p->transform().inverse_transform_point(world) : world);
}

// Under a mirrored parent (one of x, y scaled negative) a turn is seen the other
// way round, so a mirrored unit's raised arm still reaches forward.
static bool mirrored(const GameObject& o) {
  Vec3 s = o.transform().lossy_scale();
  return (s.x < 0) != (s.y < 0);
}

// Needs a parent, as it reads one unchecked; rotation() calls it only when there is one.
Quat Transform::rotation_below_parent() const {
  const GameObject* p = owner_->parent();
  Pose up = p->transform().world_pose();
  bool mirrored = (up.scale.x < 0) != (up.scale.y < 0);
  return up.rotation * (mirrored ? local_rotation.inverse() : local_rotation);
}

void Transform::set_rotation(Quat world) {
  const GameObject* p = owner_->parent();
  if (!p) {
    local_rotation = world;
    return;
  }
  // Solves world = parent * local for local. Under a mirrored parent the equation holds the
  // inverse of local, so the result is inverted once more.
  Quat local = p->transform().rotation().inverse() * world;
  local_rotation = mirrored(*p) ? local.inverse() : local;
}

Vec3 Transform::lossy_scale() const {
  const GameObject* p = owner_->parent();
  return p ? scale_each(p->transform().lossy_scale(), local_scale) : local_scale;
}

Vec3 Transform::transform_point_below_parent(Vec3 local) const {
  Pose me = world_pose();
  return me.position + me.rotation.rotate(scale_each(me.scale, local));
}

// Undoes transform_point in reverse order: move back, rotate back, divide by scale. An axis scaled
// to 0 yields 0 instead of an infinity.
Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Pose me = world_pose();
  Vec3 v = me.rotation.inverse().rotate(world - me.position);
  Vec3 s = me.scale;
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

// --- GameObject ---

GameObject::GameObject(World& world, ObjectHandle handle, std::string name, uint64_t serial)
    : world_(&world), handle_(handle), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

// Callers must check watcher_ first; on_moved may clear it when the watch has gone out of date.
void GameObject::note_moved() { watcher_->on_moved(*this); }

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  // The old tag is kept because the World needs it to find the list to leave, while it reads the
  // new one from the object.
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->on_tag_changed(*this, old);
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // A root counts as having an active parent. Under an inactive parent only active_self_ changes,
  // and the object stays inactive in the hierarchy.
  refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

// The World hears of this object's change before the children are visited, so a parent's hooks run
// before theirs. A child switched off by itself stays inactive whatever the parent does.
void GameObject::refresh_active(bool parent_active) {
  bool now = parent_active && active_self_ && !destroyed_;
  bool changed = now != active_in_hierarchy_;
  active_in_hierarchy_ = now;
  if (changed) world_->on_active_changed(*this, now);
  for (GameObject* c : children_) c->refresh_active(now);
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  if (parent == parent_ || parent == this) return;
  // Must come before the move: it marks a current roster stale and drops the watch, so the
  // position written below does not go into an entry made for the old shape.
  if (watcher_) watcher_->on_reshaped(*this);
  // Read while the old parent is still linked. Only position and rotation are restored later; the
  // world scale may change with the new parent.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (parent_ && logic_below_) parent_->mark_logic_below();
  if (keep_world_position) {
    transform_.set_position(pos);
    transform_.set_rotation(rot);
  }
  refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Takes the first undestroyed match at each level and does not go back: with two children "a",
// where only the second holds "b", "a/b" gives null. An empty path also gives null.
GameObject* GameObject::find_child(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : at->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

bool GameObject::is_descendant_of(const GameObject& other) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void GameObject::mark_logic_below() {
  // Stopping at the first marked object is enough, since set_parent and attach keep every ancestor
  // of a marked object marked.
  for (GameObject* o = this; o && !o->logic_below_; o = o->parent_) {
    o->logic_below_ = true;
    // Only a part (an object with a parent) can be what an animator moves.
    if (o->parent_) world_->note_picture_change();
  }
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.object_ = this;
  if (!ref.drawn_only()) mark_logic_below();
  // A remembered "not found" may be wrong once this component joins. The kinds_ table needs no
  // clearing, as its scans resume where they stopped.
  base_lookups_.clear();
  components_.push_back(std::move(c));
  component_types_.push_back(ref.type_id());
  // Comes last because the World calls on_attach, which should find the component already listed
  // on its object.
  world_->on_component_added(ref);
}

// Returns an index, not a reference, because kinds_ may grow while the caller loops. With 3
// components scanned and 5 present, only the last two are cast.
size_t GameObject::kind_index(TypeId type, void* (*cast)(Component*)) const {
  size_t k = 0;
  while (k < kinds_.size() && kinds_[k].type != type) ++k;
  if (k == kinds_.size()) kinds_.push_back({type, 0, {}});
  Kind& kind = kinds_[k];
  for (; kind.scanned < components_.size(); ++kind.scanned)
    if (void* found = cast(components_[kind.scanned].get())) kind.found.push_back(found);
  return k;
}

bool GameObject::invoke(std::string_view operation) {
  if (destroyed_) return false;
  bool any = false;
  // The call stands before "|| any", so later behaviours still run after one has answered. The
  // index loop allows an operation to add components.
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* b = components_[i]->as_behaviour()) any = b->Invoke(operation) || any;
  return any;
}

bool GameObject::has_operation(std::string_view operation) const {
  for (const auto& c : components_)
    if (const Behaviour* b = c->as_behaviour(); b && b->HasOperation(operation)) return true;
  return false;
}

}  // namespace eng
