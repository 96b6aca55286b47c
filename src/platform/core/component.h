#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/sequence.h"

namespace eng {

class GameObject;
class World;
class Transform;
class Behaviour;

// A cheap identity per C++ type: comparing two is a pointer compare, where
// type_info comparisons and dynamic_cast compare names.
using TypeId = const void*;
template <class T>
struct TypeKey {
  static inline const char id = 0;
};
template <class T>
constexpr TypeId type_id_of() {
  return &TypeKey<T>::id;
}
// A small number per C++ type, handed out at its first use, so the world keeps its
// per-type lists in a vector rather than a hash map.
size_t next_type_number();
template <class T>
size_t type_number_of() {
  static const size_t number = next_type_number();
  return number;
}

// Anything attached to an object: behaviours and the engine's parts (body, collider, sprite, ...).
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  GameObject& object() const { return *object_; }
  // Inline with the object's definition (object.h).
  inline World& world() const;
  inline Transform& transform() const;
  uint64_t serial() const { return serial_; }
  // The exact type it was added as.
  TypeId type_id() const { return type_id_; }
  size_t type_number() const { return type_number_; }
  // The engine asks this on every step; a cast would cost a name compare.
  Behaviour* as_behaviour() { return behaviour_; }
  // Only drawing reads it (a picture): nothing in the game's logic looks at it.
  bool drawn_only() const { return drawn_only_; }

 protected:
  struct DrawnOnly {};
  explicit Component(DrawnOnly) : drawn_only_(true) {}
  friend class World;
  friend class GameObject;
  // Engine parts hook into their systems here.
  virtual void on_attach() {}
  virtual void on_detach() {}
  virtual void on_active_changed(bool /*active*/) {}

 private:
  GameObject* object_ = nullptr;
  uint64_t serial_ = 0;
  TypeId type_id_ = nullptr;
  size_t type_number_ = 0;
  bool drawn_only_ = false;

 protected:
  Behaviour* behaviour_ = nullptr;
};

class Behaviour;

// An operation that clip events call by name: a name and a call of one member.
struct Operation {
  std::string_view name;
  void (*call)(Behaviour&);
};

namespace detail {
template <class>
struct MemberOf;
template <class C, class R>
struct MemberOf<R (C::*)()> {
  using type = C;
};
template <auto Member>
void CallMember(Behaviour& b) {
  using C = typename MemberOf<decltype(Member)>::type;
  (static_cast<C&>(b).*Member)();
}
}  // namespace detail

// One row of a class's operation table: `eng::Op<&OpenAndClose::Quit>("Quit")`.
template <auto Member>
constexpr Operation Op(std::string_view name) {
  return {name, &detail::CallMember<Member>};
}

// The game's logic: the engine calls the steps; `enabled` gates them, operations stay callable.
class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = this; }
  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  // This empty step notes that the behaviour's class has none of its own, so the
  // frame stops calling it (an override never calls this one).
  virtual void Update() { no_update_ = true; }
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnTap() {}
  virtual bool HandlesTap() const { return false; }
  // The operations clip events may call by name, one table per class:
  //   std::span<const eng::Operation> Operations() const override {
  //     static constexpr eng::Operation table[] = {eng::Op<&OpenAndClose::Quit>("Quit")};
  //     return table;
  //   }
  virtual std::span<const Operation> Operations() const { return {}; }
  // Calls the operation of that name from the table; false when the table has none.
  bool Invoke(std::string_view operation);
  bool HasOperation(std::string_view operation) const;

  void StartSequence(Sequence seq);
  void StopAllSequences();
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

 private:
  friend class World;
  bool awoken_ = false;
  bool started_ = false;
  bool no_update_ = false;
};

}  // namespace eng
