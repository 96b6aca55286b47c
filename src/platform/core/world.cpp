/*
 * Owns the game objects and carries them through the frame. Objects sit in slots reached by
 * handle, while lists by tag, component type and behaviour point straight at them. Creation and
 * removal each take two stages: create queues an object for flush_awake, and destroy only marks it
 * until remove_destroyed clears the lists and frees it. frame sets these stages between its other
 * steps, so their order decides which behaviours see which changes.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace eng {

World::World(uint64_t seed) : random_(seed) {}

World::~World() {
  // Sequences first: their frames may refer to behaviours.
  scheduler_.stop_all();
  // All components detach while the objects still exist, so one that reaches another object on the
  // way out finds it; freeing waits for the second loop.
  for (auto& s : slots_)
    if (s.object)
      for (auto& c : s.object->components_) c->on_detach();
  for (auto& s : slots_) s.object.reset();
}

// --- objects ---

GameObject& World::create(std::string name, GameObject* parent) {
  uint32_t index;
  // A freed slot comes back under the generation remove_destroyed raised: slot 5, freed at
  // generation 1, returns at 2, and an old handle {5, 1} finds nothing.
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(*this, ObjectHandle{index, slot.generation}, std::move(name), next_serial_++);
  GameObject& o = *slot.object;
  ++live_objects_;
  if (parent) o.set_parent(parent, false);
  o.awake_pending_ = true;
  awake_pending_.push_back(&o);
  return o;
}

// Parent and placement are set before the flush, so Awake finds them. A template may instantiate
// others: the depth count leaves the flush to the outermost call, when the whole tree stands.
GameObject& World::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
  ++build_depth_;
  GameObject& o = t(*this);
  if (parent) o.set_parent(parent, false);
  o.transform().set_position(position);
  o.transform().set_rotation(rotation);
  --build_depth_;
  if (!building()) flush_awake();
  return o;
}

void World::destroy(GameObject& object) {
  if (object.destroyed_) return;
  if (object.parent_) note_picture_change();
  mark_destroyed(object);
  object.refresh_active(object.parent_ ? object.parent_->active_in_hierarchy_ : true);
}

// Skipping children already marked puts an object on destroyed_ only once. remove_destroyed counts
// on that, as a second entry would free its slot twice.
void World::mark_destroyed(GameObject& o) {
  o.destroyed_ = true;
  destroyed_.push_back(&o);
  scheduler_.stop_object(o.handle());
  for (GameObject* c : o.children_)
    if (!c->destroyed_) mark_destroyed(*c);
}

// do_scene_load reads the flag on roots only, so marking a child keeps its whole tree.
void World::set_persistent(GameObject& object) { object.root()->persistent_ = true; }

// An Awake may create objects and so grow awake_pending_. Swapping the list out keeps the inner
// loop's iterators valid, and the outer loop runs until nothing new turns up.
void World::flush_awake() {
  while (!awake_pending_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(awake_pending_);
    for (GameObject* o : batch) {
      // Cleared before waking, so a component added from here on queues the object again. An
      // inactive object just leaves the queue; on_active_changed can wake it later.
      o->awake_pending_ = false;
      if (o->active_in_hierarchy_ && !o->destroyed_) awake_object(*o);
    }
  }
}

// May be entered again for the same object: if the second of three behaviours deactivates it, the
// third is left out, and the next activation skips the first two and wakes the third.
void World::awake_object(GameObject& o) {
  // Index loop: an Awake may add components to its own object.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    auto* b = o.components_[i]->as_behaviour();
    if (!b || b->awoken_) continue;
    b->awoken_ = true;
    b->Awake();
    if (!o.active_in_hierarchy_) return;
  }
}

// --- engine notifications ---

void World::index_insert(std::vector<GameObject*>& list, GameObject& o) {
  // Kept in creation order, so look-ups return the oldest first.
  auto at = std::lower_bound(list.begin(), list.end(), o.serial(),
                             [](GameObject* a, uint64_t serial) { return a->serial() < serial; });
  // An object retagged late goes in by age, not at the end: serial 5 joining 3 and 9 lands between
  // them.
  list.insert(at, &o);
}

void World::on_tag_changed(GameObject& o, const std::string& old_tag) {
  if (!old_tag.empty()) {
    auto it = tags_.find(old_tag);
    if (it != tags_.end()) {
      std::erase(it->second.objects, &o);
      it->second.roster.invalidate();
    }
  }
  if (!o.tag().empty()) {
    TagList& list = tags_[o.tag()];
    index_insert(list.objects, o);
    list.roster.invalidate();
  }
}

void World::invalidate_roster(const std::string& tag) {
  auto it = tags_.find(tag);
  if (it != tags_.end()) it->second.roster.invalidate();
}

void World::on_component_added(Component& c) {
  c.serial_ = next_serial_++;
  if (types_.size() <= c.type_number()) types_.resize(c.type_number() + 1);
  types_[c.type_number()].push_back(&c);
  if (auto* b = c.as_behaviour()) {
    behaviours_.push_back(b);
    start_pending_.push_back(b);
  }
  c.on_attach();
  GameObject& o = c.object();
  // A component added to an object woken earlier queues it again; the flush then wakes just the
  // new behaviour, as the others are marked awoken_.
  if (!o.awake_pending_ && !o.destroyed_) {
    o.awake_pending_ = true;
    awake_pending_.push_back(&o);
  }
}

void World::on_active_changed(GameObject& o, bool active) {
  if (!o.tag().empty()) invalidate_roster(o.tag());
  for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->on_active_changed(active);
  if (!active) {
    scheduler_.stop_object(o.handle());
  } else if (!o.awake_pending_ && !building()) {
    awake_object(o);
  }
}

// --- look-ups ---

const World::TagList* World::tag_list(std::string_view tag) const {
  // Fibonacci hashing of the address: the constants sit close together in memory,
  // and neighbours must not share a slot. Two ways per slot, the latest first.
  auto key = uint64_t(reinterpret_cast<uintptr_t>(tag.data())) * 0x9E3779B97F4A7C15ull;
  // The top 6 bits of the key pick one of 64 pairs, so the index runs from 0 to 126 in twos. The
  // shift by 58 and the size of 128 must change together.
  static_assert(std::tuple_size_v<decltype(tag_hits_)> == 128);
  TagHit* way = &tag_hits_[(key >> 58) * 2];
  // An unused way has a null text, which a default string_view matches, so entry is tested before
  // it is read. Comparing the text turns down a view of another length at the same address.
  for (int i = 0; i < 2; ++i)
    if (way[i].text == tag.data() && way[i].entry && way[i].entry->first == tag) return &way[i].entry->second;
  // A tag no object carries yet gets its empty list here, so that asking again
  // (for a kind not on the field) is a remembered hit too.
  auto it = tags_.find(tag);
  if (it == tags_.end()) it = tags_.try_emplace(std::string(tag)).first;
  way[1] = way[0];
  way[0] = {tag.data(), &*it};
  return &it->second;
}

GameObject* World::find_with_tag(std::string_view tag) const {
  for (GameObject* o : tag_list(tag)->objects)
    if (o->alive()) return o;
  return nullptr;
}

void World::find_all_with_tag(std::string_view tag, std::vector<GameObject*>& out) const {
  out.clear();
  for (GameObject* o : tag_list(tag)->objects)
    if (o->alive()) out.push_back(o);
}

size_t World::count_with_tag(std::string_view tag) const {
  const std::vector<GameObject*>& objects = tag_list(tag)->objects;
  return size_t(std::count_if(objects.begin(), objects.end(), [](GameObject* o) { return o->alive(); }));
}

const TagRoster& World::roster(std::string_view tag) const {
  // The roster is the list's own: bringing it up to date changes nothing else.
  auto* list = const_cast<TagList*>(tag_list(tag));
  list->roster.refresh(list->objects);
  return list->roster;
}

// Goes by slot, not age: among equal names the lowest slot wins, and a reused slot can put a
// younger object first.
GameObject* World::find_by_name(std::string_view name) const {
  for (const Slot& s : slots_)
    if (s.object && s.object->alive() && s.object->name() == name) return s.object.get();
  return nullptr;
}

// --- the frame ---

void World::frame(float real_dt) {
  in_frame_ = true;
  // 1. input and services
  if (read_input) read_input(*this);
  for (auto& poll : pollers) poll(*this);

  // 2. time
  float real = std::clamp(real_dt, 0.0f, Time::kMaxFrame);
  // With time_scale 2, a hitch of 0.5 s gives a real step of 0.1 s and a game step of 0.2 s, and
  // the two clocks add only that.
  time_.unscaled_delta_time = real;
  time_.delta_time = real * time_.time_scale;
  time_.unscaled_time += real;
  time_.time += time_.delta_time;
  ++time_.frame;
  scheduler_.current_frame = time_.frame;

  // 3. start steps
  flush_awake();
  // Takes only awoken behaviours, hence the flush before it; the one after wakes what a Start
  // creates, ahead of physics.
  run_starts();
  flush_awake();

  // 4. physics and contacts
  if (physics_) physics_->flush_pending();
  step_physics(time_.delta_time);
  flush_awake();

  // 5. taps
  dispatch_taps();
  flush_awake();

  // 6. per-frame steps
  run_updates();
  flush_awake();

  // 7. sequences
  scheduler_.resume_waits(time_.frame, time_.delta_time, real);
  flush_awake();

  // 8. animation
  advance_animators(*this, time_.delta_time, real);
  flush_awake();

  // 9. drawing
  if (draw) draw(*this);

  // 10. end-of-frame waits
  scheduler_.resume_end_of_frame(time_.frame);
  flush_awake();

  // 11. removal, store commit, scene load
  if (physics_) physics_->flush_pending();
  remove_destroyed();
  for (auto& end : frame_end) end(*this);
  input_.begin_frame();
  in_frame_ = false;
  if (pending_scene_ >= 0) {
    int index = pending_scene_;
    // Cleared before the load, so a load_scene call made by the builder is accepted and taken up
    // at the end of the next frame.
    pending_scene_ = -1;
    do_scene_load(index);
  }
}

void World::step_physics(float game_dt) {
  if (game_dt <= 0) {
    time_.physics_alpha = float(physics_accumulator_ / Time::kFixedStep);
    return;
  }
  constexpr double kStep = Time::kFixedStep;
  physics_accumulator_ += game_dt;
  int steps = 0;
  // From an empty accumulator, 0.04 s of game time runs two steps and leaves an alpha of 0.4. The
  // margin grants a step to a frame that falls short by a rounding error; the clamp below lifts
  // the slightly negative rest to 0.
  while (physics_accumulator_ >= kStep - 1e-7 && steps < Time::kMaxPhysicsSteps) {
    if (physics_) physics_->step(float(kStep));
    physics_accumulator_ -= kStep;
    ++steps;
  }
  // More than the frame can catch up on is dropped rather than carried on.
  physics_accumulator_ = std::clamp(physics_accumulator_, 0.0, kStep);
  // At time_scale 3, a frame of 0.1 s asks for 18 steps: 12 run, the rest is cut to one step, and
  // alpha is 1.
  time_.physics_alpha = float(physics_accumulator_ / kStep);
}

// Behaviours that are disabled, inactive or not yet awoken keep their order in the queue and are
// tried again next frame; those of destroyed objects drop out.
void World::run_starts() {
  // Behaviours added during a start step start next frame.
  size_t n = start_pending_.size();
  std::vector<Behaviour*> waiting;
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = start_pending_[i];
    if (!b) continue;
    GameObject& o = b->object();
    if (o.destroyed_) continue;
    if (!b->awoken_ || !b->enabled || !o.active_in_hierarchy_) {
      waiting.push_back(b);
      continue;
    }
    b->started_ = true;
    b->Start();
  }
  waiting.insert(waiting.end(), start_pending_.begin() + long(n), start_pending_.end());
  start_pending_.swap(waiting);
}

namespace {

bool TakesTaps(const GameObject& o) {
  return o.alive() && std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
           const Behaviour* b = c->as_behaviour();
           return b && b->enabled && b->started() && b->HandlesTap();
         });
}

}  // namespace

GameObject* World::world_tap_target(Vec2 pixels) {
  Vec2 point;
  if (!screen_to_world || !screen_to_world(pixels, point)) return nullptr;
  if (!physics_) return nullptr;
  std::vector<PhysicsSteps::TapTarget> shapes;
  physics_->tap_targets_at(point, shapes);
  for (const PhysicsSteps::TapTarget& shape : shapes) {
    // The shape's object first, then the object of its body.
    for (GameObject* o = shape.shape; o; o = o->parent_) {
      if (TakesTaps(*o)) return o;
      // The climb ends at the body's object, so parents above it are not offered the tap. Without
      // a body, only the shape's own object is tried.
      if (shape.body == nullptr || o == shape.body) break;
    }
  }
  return nullptr;
}

void World::dispatch_taps() {
  if (!input_.pointer_down) return;
  if (route_ui_tap && route_ui_tap(*this)) return;
  GameObject* o = world_tap_target(input_.pointer_pixels);
  if (!o) return;
  for (size_t i = 0; i < o->components_.size(); ++i) {
    auto* b = o->components_[i]->as_behaviour();
    // Tested before each call, as one OnTap may destroy the object or disable a behaviour after
    // it.
    if (b && b->enabled && b->started_ && b->HandlesTap() && o->alive()) b->OnTap();
  }
}

// Erasing waits until the loop is done, so the indices hold while Update runs. Behaviours added
// meanwhile lie past n and wait for the next frame.
void World::run_updates() {
  size_t n = behaviours_.size();
  bool idle_found = false;
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->no_update_ && b->enabled && b->started_ && b->object().alive()) {
      b->Update();
      idle_found |= b->no_update_;
    }
  }
  // A behaviour with no per-frame step of its own never gains one: the list keeps
  // only those that have one, so a frame does not fetch the others just to skip them.
  if (idle_found) std::erase_if(behaviours_, [](const Behaviour* b) { return b->no_update_; });
}

// The order matters: components detach while everything is whole, then the lists drop their
// pointers, and the objects are freed last, because the tests in between read them.
void World::remove_destroyed() {
  if (destroyed_.empty()) return;
  std::vector<GameObject*> doomed;
  doomed.swap(destroyed_);
  for (GameObject* o : doomed)
    for (auto& c : o->components_) c->on_detach();
  auto gone = [](const auto* p) { return p->object().destroyed(); };
  std::erase_if(behaviours_, gone);
  std::erase_if(start_pending_, [](Behaviour* b) { return !b || b->object().destroyed(); });
  // Only the lists the removed objects are in: their components' types and their tags.
  doomed_types_.assign(types_.size(), 0);
  for (GameObject* o : doomed)
    for (auto& c : o->components_) doomed_types_[c->type_number()] = 1;
  for (size_t type = 0; type < types_.size(); ++type)
    if (doomed_types_[type]) std::erase_if(types_[type], gone);
  for (GameObject* o : doomed) {
    if (o->tag_.empty()) continue;
    auto it = tags_.find(o->tag_);
    if (it != tags_.end()) std::erase_if(it->second.objects, [](GameObject* g) { return g->destroyed_; });
  }
  for (GameObject* o : doomed) {
    // A doomed parent takes its child list with it, so only a surviving one is edited.
    if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
    if (o->awake_pending_) std::erase(awake_pending_, o);
  }
  for (GameObject* o : doomed) {
    uint32_t index = o->handle().index;
    Slot& slot = slots_[index];
    slot.object.reset();
    ++slot.generation;
    free_slots_.push_back(index);
    --live_objects_;
  }
}

// --- scenes ---

void World::register_scene(int index, std::string name, SceneBuilder builder) {
  scenes_[index] = SceneEntry{std::move(name), std::move(builder)};
}

const std::string& World::scene_name(int index) const {
  static const std::string none;
  auto it = scenes_.find(index);
  return it == scenes_.end() ? none : it->second.name;
}

void World::load_scene(int index) {
  char line[96];
  if (!has_scene(index)) {
    std::snprintf(line, sizeof line, "scene %d does not exist; load ignored", index);
    log(line);
    return;
  }
  if (pending_scene_ >= 0) {
    std::snprintf(line, sizeof line, "scene %d already loading; load of scene %d ignored", pending_scene_, index);
    log(line);
    return;
  }
  pending_scene_ = index;
}

// A request already waiting from load_scene is left alone and still loads at the end of the next
// frame.
void World::load_scene_now(int index) {
  if (!has_scene(index)) {
    char line[64];
    std::snprintf(line, sizeof line, "scene %d does not exist; load ignored", index);
    log(line);
    return;
  }
  do_scene_load(index);
}

// Only roots are destroyed here, as their children go with them. Removal is immediate, so old
// objects are gone before the builder runs. The build depth keeps instantiate from waking parts of
// a half-built scene, and the hooks run after Awake but before Start. Callers check the index
// first, since at() throws on an unknown one.
void World::do_scene_load(int index) {
  for (auto& s : slots_) {
    GameObject* o = s.object.get();
    if (o && !o->parent_ && !o->persistent_ && !o->destroyed_) destroy(*o);
  }
  if (physics_) physics_->flush_pending();
  remove_destroyed();
  active_scene_ = index;
  ++build_depth_;
  scenes_.at(index).builder(*this);
  --build_depth_;
  flush_awake();
  for (auto& hook : scene_loaded) hook(*this);
}

// --- log ---

void World::log(std::string_view line) {
  log_.emplace_back(line);
  if (log_.size() > 4000) log_.erase(log_.begin(), log_.begin() + 1000);
  if (echo_log) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

bool World::log_contains(std::string_view text) const {
  return std::any_of(log_.begin(), log_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace eng
