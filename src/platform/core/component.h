#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/sequence.h"

namespace eng {

class GameObject;
class World;
class Transform;

// Anything attached to an object: behaviours and the engine's parts (body, collider, sprite, ...).
class Component {
 public:
  virtual ~Component() = default;
  GameObject& object() const { return *object_; }
  World& world() const;
  Transform& transform() const;
  uint64_t serial() const { return serial_; }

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
};

// The game's logic: the engine calls the steps; `enabled` gates them, operations stay callable.
class Behaviour : public Component {
 public:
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
