#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/core/object.h"
#include "platform/core/physics_steps.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/string_hash.h"
#include "platform/core/tag_roster.h"
#include "platform/core/time.h"

namespace eng {

// A template builds an object tree; `World::instantiate` places it.
using Template = std::function<GameObject&(World&)>;
using SceneBuilder = std::function<void(World&)>;

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  GameObject& create(std::string name, GameObject* parent = nullptr);
  GameObject& instantiate(const Template& t, Vec3 position, Quat rotation = {}, GameObject* parent = nullptr);
  // None once the object is destroyed.
  [[gnu::always_inline]] GameObject* get(ObjectHandle h) const {
    GameObject* o = get_unremoved(h);
    return o && !o->destroyed() ? o : nullptr;
  }
  // The component T on the object, or none once the object is gone (or has no T).
  template <class T>
  T* get(ObjectHandle h) const {
    GameObject* o = get(h);
    return o ? o->get<T>() : nullptr;
  }
  // Also a destroyed object that is not removed yet (end-of-contact delivery).
  [[gnu::always_inline]] GameObject* get_unremoved(ObjectHandle h) const {
    if (h.is_null() || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.generation == h.generation ? s.object.get() : nullptr;
  }
  // Deactivated at once, removed at the end of the frame, with its children.
  void destroy(GameObject& object);
  void set_persistent(GameObject& object);
  // Runs the creation steps of objects built since the last flush (after their fields are set).
  void flush_awake();
  size_t object_count() const { return live_objects_; }

  // --- look-ups (active, not destroyed objects only) ---
  GameObject* find_with_tag(std::string_view tag) const;
  void find_all_with_tag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class F>
  void for_each_with_tag(std::string_view tag, F&& f) const {
    const TagList* list = tag_list(tag);
    // A retagged object leaves its old list at once, so the list holds only this tag.
    for (GameObject* o : list->objects)
      if (o->alive()) f(*o);
  }
  size_t count_with_tag(std::string_view tag) const;
  // The live objects of a tag and where they stand, up to date.
  const TagRoster& roster(std::string_view tag) const;
  GameObject* find_by_name(std::string_view name) const;

  template <class T>
  T* find_first() const {
    const std::vector<Component*>* list = of_type(type_number_of<T>());
    if (!list) return nullptr;
    for (Component* c : *list)
      if (c->object().alive()) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  void find_all(std::vector<T*>& out, bool include_inactive = false) const {
    out.clear();
    const std::vector<Component*>* list = of_type(type_number_of<T>());
    if (!list) return;
    for (Component* c : *list)
      if (!c->object().destroyed() && (include_inactive || c->object().active_in_hierarchy()))
        out.push_back(static_cast<T*>(c));
  }
  template <class T, class F>
  void for_each(F&& f) const {
    size_t type = type_number_of<T>();
    // By index, looked up again each time: `f` may add components of this type.
    for (size_t i = 0; type < types_.size() && i < types_[type].size(); ++i) {
      Component* c = types_[type][i];
      if (c->object().alive()) f(*static_cast<T*>(c));
    }
  }

  // --- time, randomness, input ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  float time_scale() const { return time_.time_scale; }
  void set_time_scale(float s) { time_.time_scale = s < 0 ? 0 : s; }
  Random& random() { return random_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  Viewport& viewport() { return viewport_; }
  Scheduler& scheduler() { return scheduler_; }
  // The world's physics, once a body or a shape installed it (none before).
  PhysicsSteps* physics() const { return physics_.get(); }
  void set_physics(std::unique_ptr<PhysicsSteps> physics) { physics_ = std::move(physics); }

  // --- the frame ---
  // One whole frame in the engine's fixed order. `real_dt` is the measured real frame time.
  void frame(float real_dt = Time::kFixedStep);

  // Hooks of the presentation and the services (each optional).
  std::function<void(World&)> read_input;         // step 1
  std::vector<std::function<void(World&)>> pollers;  // step 1, services
  std::function<bool(World&)> route_ui_tap;       // step 5: true when the UI took the tap
  // Pointer pixels to a world point through the main camera; false without a camera.
  std::function<bool(Vec2 pixels, Vec2& world)> screen_to_world;
  std::function<void(World&)> draw;               // step 9
  // What a tap at these output pixels reaches in the world, once the UI let it
  // through: the first shape's object (or its body's) with a behaviour that takes taps.
  GameObject* world_tap_target(Vec2 pixels);
  std::vector<std::function<void(World&)>> frame_end;   // step 11, after removal (store commit)
  std::vector<std::function<void(World&)>> scene_loaded;  // after a scene is built

  // --- scenes ---
  void register_scene(int index, std::string name, SceneBuilder builder);
  bool has_scene(int index) const { return scenes_.count(index) > 0; }
  // Takes effect at the end of the frame; the first request of a frame wins.
  void load_scene(int index);
  // Loads at once (start-up, tests); not for use inside a frame.
  void load_scene_now(int index);
  int active_scene() const { return active_scene_; }
  int pending_scene() const { return pending_scene_; }
  const std::string& scene_name(int index) const;

  // --- services (injected, owned elsewhere) ---
  template <class T>
  void provide(T* service) {
    size_t type = type_number_of<T>();
    if (services_.size() <= type) services_.resize(type + 1, nullptr);
    services_[type] = service;
  }
  template <class T>
  T* service() const {
    size_t type = type_number_of<T>();
    return type < services_.size() ? static_cast<T*>(services_[type]) : nullptr;
  }

  // --- log and quit ---
  void log(std::string_view line);
  const std::vector<std::string>& log_lines() const { return log_; }
  bool log_contains(std::string_view text) const;
  bool echo_log = true;
  // Nothing will ever draw this world (whole battles at full speed): animators leave
  // the poses of parts that are only pictures unapplied, as no one could see them.
  bool unseen = false;
  // Counts what can turn a part into more than a picture, or take one away: logic
  // reaching a part below something, a part destroyed on its own. Animators of an
  // unseen world check their parts again when it moves.
  uint64_t picture_changes() const { return picture_changes_; }
  void note_picture_change() { ++picture_changes_; }
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // For a host that cannot exit and has answered the request its own way.
  void withdraw_quit() {
    quit_requested_ = false;
    input_.quit = false;
  }

  // Engine parts use these.
  void on_tag_changed(GameObject& o, const std::string& old_tag);
  void on_component_added(Component& c);
  void on_active_changed(GameObject& o, bool active);
  bool building() const { return build_depth_ > 0; }

 private:
  void awake_object(GameObject& o);
  void run_starts();
  void dispatch_taps();
  void run_updates();
  void remove_destroyed();
  void do_scene_load(int index);
  void mark_destroyed(GameObject& o);
  void step_physics(float game_dt);
  static void index_insert(std::vector<GameObject*>& list, GameObject& o);
  struct TagList {
    std::vector<GameObject*> objects;  // creation order, live or not
    TagRoster roster;
  };
  const TagList* tag_list(std::string_view tag) const;
  void invalidate_roster(const std::string& tag);

  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  size_t live_objects_ = 0;
  uint64_t next_serial_ = 1;
  std::vector<GameObject*> destroyed_;
  std::vector<GameObject*> awake_pending_;
  std::vector<Behaviour*> behaviours_;  // creation order; those found with no per-frame step leave it
  std::vector<Behaviour*> start_pending_;
  mutable std::unordered_map<std::string, TagList, StringHash, std::equal_to<>> tags_;
  // The same few tag names are looked up thousands of times a frame, mostly from
  // the same constant strings: remember where each text's list is, keyed by where
  // the text lives, and check the text itself on every hit. A tag's list is never
  // erased, so what is remembered stays valid.
  struct TagHit {
    const char* text = nullptr;
    std::pair<const std::string, TagList>* entry = nullptr;
  };
  mutable std::array<TagHit, 128> tag_hits_{};
  const std::vector<Component*>* of_type(size_t type) const { return type < types_.size() ? &types_[type] : nullptr; }
  std::vector<std::vector<Component*>> types_;  // by type number
  std::vector<void*> services_;                 // by type number
  std::vector<char> doomed_types_;              // removal's scratch: types with a component going
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::unordered_map<int, SceneEntry> scenes_;
  int active_scene_ = -1;
  int pending_scene_ = -1;
  int build_depth_ = 0;
  bool quit_requested_ = false;
  bool in_frame_ = false;
  Time time_;
  Random random_;
  InputState input_;
  Viewport viewport_;
  Scheduler scheduler_;
  std::unique_ptr<PhysicsSteps> physics_;
  std::vector<std::string> log_;
  double physics_accumulator_ = 0;
  uint64_t picture_changes_ = 0;
};

// Systems implemented by the engine's modules, called by the frame.
void advance_animators(World& world, float game_dt, float real_dt);

}  // namespace eng
