#pragma once
#include <cstdint>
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

// Anything attached to an object: behaviours and the engine's parts (body, collider, sprite, ...).
class Component {
 public:
  virtual ~Component() = default;
  GameObject& object() const { return *object_; }
  World& world() const;
  Transform& transform() const;
  uint64_t serial() const { return serial_; }
  // The exact type it was added as.
  TypeId type_id() const { return type_id_; }
  // The engine asks this on every step; a cast would cost a name compare.
  Behaviour* as_behaviour() { return behaviour_; }

 protected:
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

 protected:
  Behaviour* behaviour_ = nullptr;
};

// The game's logic: the engine calls the steps; `enabled` gates them, operations stay callable.
class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = this; }
  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnTap() {}
  virtual bool HandlesTap() const { return false; }
  // Calls the operation of that name (animation events, scripts); false when it has none.
  virtual bool Invoke(std::string_view /*operation*/) { return false; }

  void StartSequence(Sequence seq);
  void StopAllSequences();
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

 private:
  friend class World;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace eng
