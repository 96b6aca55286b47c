/*
 * Plays clips as a state machine: advance picks a transition from the flags, moves the clip's
 * time, fires the events passed and poses the parts. States and transitions live in a Definition
 * that equal animators on a thread share, while flags, time and cached targets belong to the
 * single animator. An edit gives the animator a private copy, and the next advance compiles it and
 * shares it again. Events run game code that may change the state or remove the object, so
 * entries_ is compared after they fire.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/core/bit_cast.h"
#include "platform/core/world.h"

namespace eng {

namespace {

// Floats are compared and hashed bit for bit: -0 and 0 turn a part differently.
uint32_t bits(float f) { return eng::bit_cast<uint32_t>(f); }

// Order counts, and a text adds its size first, so "ab" then "c" feeds different values from "a"
// then "bc".
struct Hash {
  uint64_t h = 1469598103934665603ull;
  void add(uint64_t v) { h = (h ^ v) * 1099511628211ull; }
  void add(float f) { add(uint64_t(bits(f))); }
  void add(const std::string& text) {
    add(uint64_t(text.size()));
    for (char c : text) add(uint64_t(uint8_t(c)));
  }
};

bool same(const PoseTrack& a, const PoseTrack& b) {
  if (a.target != b.target || a.property != b.property || a.keys.size() != b.keys.size()) return false;
  for (size_t i = 0; i < a.keys.size(); ++i)
    if (bits(a.keys[i].time) != bits(b.keys[i].time) || bits(a.keys[i].value) != bits(b.keys[i].value)) return false;
  return true;
}

// The sizes must match before the loops, which index both lists with one counter.
bool same(const Clip& a, const Clip& b) {
  if (a.name != b.name || bits(a.length) != bits(b.length) || a.loop != b.loop) return false;
  if (a.events.size() != b.events.size() || a.tracks.size() != b.tracks.size()) return false;
  for (size_t i = 0; i < a.events.size(); ++i)
    if (bits(a.events[i].time) != bits(b.events[i].time) || a.events[i].operation != b.events[i].operation)
      return false;
  for (size_t i = 0; i < a.tracks.size(); ++i)
    if (!same(a.tracks[i], b.tracks[i])) return false;
  return true;
}

bool same(const AnimTransition& a, const AnimTransition& b) {
  if (a.from != b.from || a.to != b.to || a.priority != b.priority || a.exit_time != b.exit_time) return false;
  if (a.conditions.size() != b.conditions.size()) return false;
  for (size_t i = 0; i < a.conditions.size(); ++i)
    if (a.conditions[i].parameter != b.conditions[i].parameter || a.conditions[i].value != b.conditions[i].value)
      return false;
  return true;
}

}  // namespace

// An animator with nothing added reads as one with empty lists, so look-ups need no null check.
const Animator::Definition& Animator::def() const {
  static const Definition none;
  return def_ ? *def_ : none;
}

// Changes to the definition must go through here: it separates this animator from those sharing
// the data and forces a new compile.
Animator::Definition& Animator::edit() {
  if (!def_) def_ = std::make_shared<Definition>();
  if (shared_) {
    // A clip event may add a state mid-frame: the clip playing stays readable.
    retired_ = def_;
    // States are only appended, so current_ and default_ still point at the same states in the
    // copy.
    def_ = std::make_shared<Definition>(*def_);
  }
  shared_ = false;
  compiled_ = false;
  return *def_;
}

int Animator::add_state(std::string name, Clip clip) {
  Definition& d = edit();
  d.states.push_back({std::move(name), std::move(clip)});
  return int(d.states.size()) - 1;
}

void Animator::add_transition(AnimTransition t) { edit().transitions.push_back(std::move(t)); }

// The state must already have been added; an unknown name leaves the default as it was.
void Animator::set_default_state(std::string_view name) {
  int s = find_state(name);
  if (s >= 0) default_ = s;
}

int Animator::find_state(std::string_view name) const {
  const std::vector<State>& states = def().states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return int(i);
  return -1;
}

// Swaps this animator's definition for an equal one already in use, or offers its own to later
// animators. It needs def_ to be set and still private, since it writes state_names.
void Animator::share() {
  Definition& d = *def_;
  d.state_names.clear();
  // Duplicate names resolve to the first: if states 0 and 3 share a name, state_names[3] is 0, the
  // number find_state also gives the transitions.
  for (const State& s : d.states) d.state_names.push_back(find_state(s.name));
  // Whatever is hashed must also be compared in equal, or equal definitions would get different
  // hashes and never meet.
  Hash h;
  for (const State& s : d.states) {
    h.add(s.name);
    h.add(s.clip.name);
    h.add(s.clip.length);
    h.add(uint64_t(s.clip.loop));
    for (const ClipEvent& e : s.clip.events) h.add(e.time), h.add(e.operation);
    for (const PoseTrack& t : s.clip.tracks) {
      h.add(t.target);
      h.add(uint64_t(t.property));
      for (const PoseKey& k : t.keys) h.add(k.time), h.add(k.value);
    }
  }
  for (const AnimTransition& t : d.transitions) {
    h.add(t.from), h.add(t.to), h.add(uint64_t(int64_t(t.priority))), h.add(uint64_t(t.exit_time));
    for (const Condition& c : t.conditions) h.add(c.parameter), h.add(uint64_t(c.value));
  }
  // A matching hash is only a hint, so the contents decide. Transitions are compared in order
  // because order breaks priority ties.
  auto equal = [&](const Definition& other) {
    if (other.states.size() != d.states.size() || other.transitions.size() != d.transitions.size()) return false;
    for (size_t i = 0; i < d.states.size(); ++i)
      if (other.states[i].name != d.states[i].name || !same(other.states[i].clip, d.states[i].clip)) return false;
    for (size_t i = 0; i < d.transitions.size(); ++i)
      if (!same(other.transitions[i], d.transitions[i])) return false;
    return true;
  };
  // Per thread, as worlds are; an entry lapses when the last animator reading it goes.
  thread_local std::unordered_multimap<uint64_t, std::weak_ptr<Definition>> running;
  thread_local size_t prune_at = 64;
  auto [first, last] = running.equal_range(h.h);
  for (auto it = first; it != last; ++it)
    if (std::shared_ptr<Definition> other = it->second.lock(); other && equal(*other)) {
      // This may free the definition that d refers to, so d must not be used afterwards.
      def_ = std::move(other);
      shared_ = true;
      return;
    }
  // Expired entries are swept at a moving limit to keep the cost per insert low: if 50 of 64
  // survive, the next sweep waits for 100 entries.
  if (running.size() >= prune_at) {
    std::erase_if(running, [](const auto& entry) { return entry.second.expired(); });
    prune_at = std::max<size_t>(64, running.size() * 2);
  }
  running.emplace(h.h, def_);
  shared_ = true;
}

// Finds the flag or appends it. Compiled conditions keep the index, which stays good when the
// vector grows, as a pointer would not.
size_t Animator::param_index(std::string_view name) {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].name == name) return i;
  // A parameter never set reads false, as it does unlisted.
  params_.push_back({std::string(name), false, nullptr});
  return params_.size() - 1;
}

// Resolves names to numbers for this animator. Sharing comes first because it can replace the
// definition, and compiled_transitions_ must match its transitions index by index.
void Animator::compile() {
  if (!shared_) share();
  compiled_transitions_.clear();
  any_exit_time_ = false;
  settled_ = false;
  for (const AnimTransition& t : def().transitions) {
    any_exit_time_ = any_exit_time_ || t.exit_time;
    CompiledTransition c;
    c.from = t.from.empty() ? kAnyState : find_state(t.from);
    // An unknown source name gets a mark of its own, apart from the empty name, which stands for
    // any state.
    if (c.from < 0 && !t.from.empty()) c.from = kNoState;
    c.to = find_state(t.to);
    for (const Condition& cond : t.conditions) c.conditions.emplace_back(param_index(cond.parameter), cond.value);
    compiled_transitions_.push_back(std::move(c));
  }
  compiled_ = true;
}

void Animator::SetBool(std::string_view name, bool value) {
  for (Flag& f : params_)
    if (f.name == name) {
      // Only a real change counts, so setting the same value each frame does not make advance scan
      // the transitions again.
      if (f.value != value) ++flag_changes_;
      f.value = value;
      if (f.mirror) *f.mirror = value;
      return;
    }
  params_.push_back({std::string(name), value, nullptr});
  // A flag not yet set read false.
  if (value) ++flag_changes_;
}

size_t Animator::flag_index(std::string_view name) { return param_index(name); }

// The mirror is a one-way copy: writing to it does not change the flag. It must stay valid until
// it is replaced or cleared with null.
void Animator::mirror_flag(size_t index, bool* mirror) {
  Flag& f = params_[index];
  f.mirror = mirror;
  if (mirror) *mirror = f.value;
}

bool Animator::GetBool(std::string_view name) const {
  for (const Flag& f : params_)
    if (f.name == name) return f.value;
  return false;
}

// Playing the current state restarts it from time 0; an unknown name is ignored.
void Animator::Play(std::string_view state) {
  int s = find_state(state);
  if (s >= 0) enter(s);
}

const std::string& Animator::current_state() const {
  static const std::string none;
  const std::vector<State>& states = def().states;
  // Before the first advance nothing has been entered, so the default state is reported.
  int s = current_ >= 0 ? current_ : (states.empty() ? -1 : default_);
  return s >= 0 ? states[size_t(s)].name : none;
}

// A looping clip never finishes. A clip of length 0 that doesn't loop is finished as soon as it is
// entered.
bool Animator::finished() const {
  if (current_ < 0) return false;
  const Clip& c = def().states[size_t(current_)].clip;
  return !c.loop && time_ >= c.length;
}

bool Animator::conditions_hold(const AnimTransition& t, const CompiledTransition& c) const {
  for (const auto& [param, value] : c.conditions)
    if (params_[param].value != value) return false;
  return !t.exit_time || finished();
}

// The views point into the definition and must not be kept across an edit or a compile. Repeated
// names are kept.
std::vector<std::string_view> Animator::event_operations() const {
  std::vector<std::string_view> names;
  for (const State& s : def().states)
    for (const ClipEvent& e : s.clip.events) names.push_back(e.operation);
  return names;
}

void Animator::enter(int state) {
  current_ = state;
  time_ = 0;
  // Counts re-entry of the same state too, which comparing current_ would miss.
  ++entries_;
}

void Animator::fire_events(const Clip& clip, float from, float to, bool include_end) {
  uint64_t entry = entries_;
  for (const ClipEvent& e : clip.events) {
    // The window leaves out its end so that adjoining frames don't fire an event twice: one at 0.5
    // is skipped by 0.4 to 0.5 and fired by 0.5 to 0.6.
    bool inside = e.time >= from && (e.time < to || (include_end && e.time <= to));
    if (!inside) continue;
    // A removed object hears no more events; a state change ends this clip's events.
    if (!object().alive() || entries_ != entry) return;
    object().invoke(e.operation);
  }
}

static float sample(const std::vector<PoseKey>& keys, float t, bool step) {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const PoseKey& a = keys[i - 1];
      const PoseKey& b = keys[i];
      if (step) return a.value;
      float span = b.time - a.time;
      return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
  }
  return keys.back().value;
}

// The cached handle is tried first and the path searched again when the part is gone. The stored
// address serves prefetching alone and is never read through as an object.
GameObject* Animator::track_target(size_t i, const PoseTrack& track) {
  if (track.target.empty()) return &object();
  GameObject* o = world().get(targets_[i].handle);
  if (!o) {
    o = object().find_child(track.target);
    if (o) targets_[i] = {o->handle(), reinterpret_cast<uintptr_t>(&o->transform())};
  }
  return o;
}

// Keeps the last rotation per track, so a part held at one angle is not converted again each
// frame.
Quat Animator::turn(size_t i, float degrees) {
  // Compared bit for bit: -0 and 0 give rotations that differ in sign. A fresh entry
  // holds 0 degrees and the identity, which is what 0 degrees turns into.
  auto& [angle, rotation] = turns_[i];
  if (eng::bit_cast<uint32_t>(angle) != eng::bit_cast<uint32_t>(degrees)) {
    angle = degrees;
    rotation = Quat::from_euler_z(degrees);
  }
  return rotation;
}

void Animator::apply_pose(const Clip& clip, float t) {
  // The parts a clip moves are found by path once per state, not every frame.
  if (targets_state_ != current_) {
    targets_.assign(clip.tracks.size(), Target{});
    turns_.assign(clip.tracks.size(), {});
    targets_state_ = current_;
    // Forces pictures_ to be resized for the new clip before it is indexed; marks from the
    // previous clip would belong to other tracks.
    pictures_checked_at_ = kNeverChecked;
  }
  // In a world no one draws, a pose that moves only pictures is left out. Which
  // tracks those are is known until the world notes a change that could alter it.
  const bool unseen = world().unseen;
  if (unseen) {
    uint64_t changes = world().picture_changes();
    if (changes != pictures_checked_at_) {
      pictures_.assign(clip.tracks.size(), 0);
      pictures_checked_at_ = changes;
      all_pictures_ = false;
    } else if (all_pictures_) {
      return;
    }
  }
  // The parts lie far apart in memory: ask for all of them before the first is read
  // (a prefetch never faults, also where a part since gone was).
  if (!unseen)
    for (const Target& part : targets_)
      if (part.near) {
        __builtin_prefetch(reinterpret_cast<const void*>(part.near - 8), 1);
        __builtin_prefetch(reinterpret_cast<const void*>(part.near + 40), 1);
      }
  size_t pictures = 0;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const PoseTrack& track = clip.tracks[i];
    if (unseen && pictures_[i]) {
      ++pictures;
      continue;
    }
    GameObject* target = track_target(i, track);
    // A missing part is not counted as a picture, so the pose is not skipped whole and the part is
    // looked for again next time.
    if (!target) continue;
    // Showing and hiding a part changes what look-ups find; a pose of pictures only shows.
    if (unseen && track.property != PoseProperty::Active && !target->logic_below()) {
      pictures_[i] = 1;
      ++pictures;
      continue;
    }
    Transform& tr = target->transform();
    // Visibility is stepped, so it switches at the key's own time instead of halfway to it.
    float v = sample(track.keys, t, track.property == PoseProperty::Active);
    switch (track.property) {
      case PoseProperty::PositionX: tr.set_local_x(v); break;
      case PoseProperty::PositionY: tr.set_local_y(v); break;
      case PoseProperty::Rotation: tr.local_rotation = turn(i, v); break;
      case PoseProperty::ScaleX: tr.local_scale.x = v; break;
      case PoseProperty::ScaleY: tr.local_scale.y = v; break;
      case PoseProperty::Active: target->SetActive(v > 0.5f); break;
    }
  }
  // One Active track, missing part or part with logic below it makes the counts differ and keeps
  // the pose running in an unseen world.
  all_pictures_ = unseen && pictures == clip.tracks.size();
}

void Animator::advance(float dt) {
  // No clip reference from the previous advance is still in use, so the old definition can go.
  retired_.reset();
  if (!def_ || def_->states.empty() || !enabled) return;
  if (current_ < 0) enter(default_);

  // Must come before d is bound, because compiling can replace def_.
  if (!compiled_) compile();
  // The highest priority among the transitions that hold; the first added on a tie.
  const Definition& d = *def_;
  int here = d.state_names[size_t(current_)];
  const AnimTransition* best = nullptr;
  int best_to = -1;
  // Without exit times the outcome depends on flags and state alone, so the scan is skipped until
  // one of them changes. Exit times also depend on the clip's time and must be checked each frame.
  bool settled = settled_ && !any_exit_time_ && settled_changes_ == flag_changes_ && settled_entry_ == entries_;
  for (size_t i = 0; !settled && i < d.transitions.size(); ++i) {
    const AnimTransition& t = d.transitions[i];
    const CompiledTransition& c = compiled_transitions_[i];
    bool from_here = c.from == kAnyState || c.from == here;
    if (!from_here || !conditions_hold(t, c)) continue;
    // Otherwise a transition from any state would restart its own target in each frame its
    // conditions hold.
    if (c.from == kAnyState && c.to == here) continue;
    if (!best || t.priority > best->priority) {
      best = &t;
      best_to = c.to;
    }
  }
  if (best && best_to >= 0) {
    enter(best_to);
  } else {
    settled_ = true;
    settled_changes_ = flag_changes_;
    settled_entry_ = entries_;
  }

  const Clip& clip = d.states[size_t(current_)].clip;
  uint64_t entry = entries_;
  float from = time_;
  // A negative speed holds the clip still; it doesn't play backwards.
  float to = time_ + std::max(dt * speed, 0.0f);
  // The floor lets the loop below make progress on a clip of length 0.
  float length = std::max(clip.length, 1e-4f);
  if (clip.loop) {
    // Every pass over an event fires it, also when one frame spans several loops.
    for (int laps = 0; laps < 64; ++laps) {
      // With length 1, going from 0.9 to 2.3 fires 0.9 to 1, then 0 to 1, then 0 to 0.3, and
      // leaves the time at 0.3.
      if (to < length) {
        fire_events(clip, from, to, false);
        break;
      }
      fire_events(clip, from, length, false);
      if (entries_ != entry) return;
      from = 0;
      to -= length;
    }
    if (entries_ != entry) return;
    // After 64 laps the rest of a huge step is dropped and the time is held within the clip.
    time_ = std::min(to, length);
  } else {
    // True just in the frame that reaches the end, so an event at the very end fires once and not
    // while the clip rests there.
    bool ends = to >= length && from < length;
    fire_events(clip, from, std::min(to, length), ends);
    // An event has entered a state and reset time_; storing this clip's time would overwrite that.
    if (entries_ != entry) return;
    time_ = std::min(to, length);
  }
  if (object().alive()) apply_pose(clip, time_);
}

// Animators marked real_time keep moving when game_dt is 0.
void advance_animators(World& world, float game_dt, float real_dt) {
  world.for_each<Animator>([&](Animator& a) { a.advance(a.real_time ? real_dt : game_dt); });
}

}  // namespace eng
