#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace eng {

class GameObject;
class TagRoster;

// Local position, rotation and scale; world values go through the parents. The
// position is written only through its setters, so that a tag roster reading an
// object's place hears of every move.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Quat local_rotation;
  Vec3 local_scale{1, 1, 1};

  const Vec3& local_position() const { return local_position_; }
  void set_local_position(Vec3 p);  // inline below
  void set_local_x(float x) { set_local_position({x, local_position_.y, local_position_.z}); }
  void set_local_y(float y) { set_local_position({local_position_.x, y, local_position_.z}); }

  Vec3 position() const;  // inline below
  void set_position(Vec3 world);
  Quat rotation() const;  // inline below
  void set_rotation(Quat world);
  Vec3 lossy_scale() const;
  // World point of a point given in this object's local space.
  Vec3 transform_point(Vec3 local) const;  // inline below
  Vec3 inverse_transform_point(Vec3 world) const;
  GameObject& object() const { return *owner_; }

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  Pose world_pose() const;
  Vec3 transform_point_below_parent(Vec3 local) const;
  Quat rotation_below_parent() const;
  Vec3 local_position_;
  GameObject* owner_;
};

class GameObject {
 public:
  GameObject(World& world, ObjectHandle handle, std::string name, uint64_t serial);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  ObjectHandle handle() const { return handle_; }
  uint64_t serial() const { return serial_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  // Live: not destroyed and active in the hierarchy.
  bool alive() const { return active_in_hierarchy_ && !destroyed_; }
  bool persistent() const { return persistent_; }
  // Something on this object or below it is more than a picture: its place may be
  // read by the game's logic. Once set it stays set.
  bool logic_below() const { return logic_below_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void set_parent(GameObject* parent, bool keep_world_position = true);
  GameObject* root();
  // Direct child by name, or a path "a/b/c".
  GameObject* find_child(std::string_view path) const;
  bool is_descendant_of(const GameObject& other) const;

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    static_cast<Component&>(ref).type_id_ = type_id_of<T>();
    static_cast<Component&>(ref).type_number_ = type_number_of<T>();
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    // The exact type first: most look-ups name a behaviour's own class. The types
    // sit side by side, so the search reads no component it does not return.
    for (size_t i = 0; i < component_types_.size(); ++i)
      if (component_types_[i] == type_id_of<T>()) return static_cast<T*>(components_[i].get());
    // A base class (a unit's role): cast once, then remember the answer, found or not.
    for (const auto& [key, found] : base_lookups_)
      if (key == type_id_of<T>()) return static_cast<T*>(found);
    T* result = nullptr;
    for (auto& c : components_)
      if ((result = dynamic_cast<T*>(c.get()))) break;
    base_lookups_.push_back({type_id_of<T>(), result});
    return result;
  }
  // Self first, then descendants depth first; inactive ones only when asked.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (GameObject* c : children_)
      if (auto* t = c->get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void get_all_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* c : children_) c->get_all_in_children<T>(out, include_inactive);
  }
  // Self first, then ancestors.
  template <class T>
  T* get_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Every component of this object that is a T (the type itself or one derived from
  // it), in the order they were added. The casts are made once per component.
  template <class T, class F>
  void for_each_component(F&& f) const {
    size_t k = kind_index(type_id_of<T>(), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    // By index: `f` may look up another kind on this object and grow the table.
    for (size_t i = 0; i < kinds_[k].found.size(); ++i) f(*static_cast<T*>(kinds_[k].found[i]));
  }
  // Calls the named operation on every behaviour of this object that lists it, in
  // component order, enabled or not.
  bool invoke(std::string_view operation);
  // Some behaviour of this object lists the operation.
  bool has_operation(std::string_view operation) const;

 private:
  friend class World;
  friend class Transform;
  friend class TagRoster;
  void attach(std::unique_ptr<Component> c);
  void note_moved();
  void refresh_active(bool parent_active);
  void mark_logic_below();
  size_t kind_index(TypeId type, void* (*cast)(Component*)) const;

  World* world_;
  ObjectHandle handle_;
  std::string name_;
  std::string tag_;
  uint64_t serial_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool awake_pending_ = false;
  bool logic_below_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<TypeId> component_types_;  // each component's exact type, in the same order
  mutable std::vector<std::pair<TypeId, void*>> base_lookups_;  // cleared when a component is added
  // Components only ever join an object, so each kind's list grows from where its
  // last scan ended.
  struct Kind {
    TypeId type;
    size_t scanned;
    std::vector<void*> found;
  };
  mutable std::vector<Kind> kinds_;
  // The roster that reads this object's place, if any (see TagRoster): which of
  // its entries, or that the object's own offset is what the roster relies on.
  TagRoster* watcher_ = nullptr;
  uint64_t watch_stamp_ = 0;
  uint32_t watch_entry_ = 0;
};

// Most points asked for are on a unit's body, whose parent is the unit's root. Both
// are always worked out in place: a call returns the point packed through the stack,
// and reading it back costs more than the arithmetic.
[[gnu::always_inline]] inline Vec3 Transform::transform_point(Vec3 local) const {
  if (!owner_->parent()) return local_position_ + local_rotation.rotate(scale_each(local_scale, local));
  return transform_point_below_parent(local);
}

inline Quat Transform::rotation() const { return owner_->parent() ? rotation_below_parent() : local_rotation; }

inline void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  if (owner_->watcher_) owner_->note_moved();
}

inline World& Component::world() const { return object_->world(); }
inline Transform& Component::transform() const { return object_->transform(); }

[[gnu::always_inline]] inline Vec3 Transform::position() const {
  const GameObject* p = owner_->parent();
  return p ? p->transform().transform_point(local_position_) : local_position_;
}

}  // namespace eng
