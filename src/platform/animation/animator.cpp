#include "platform/animation/animator.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/core/world.h"

namespace eng {

int Animator::add_state(std::string name, Clip clip) {
  states_.push_back({std::move(name), std::move(clip)});
  compiled_ = false;
  return int(states_.size()) - 1;
}

void Animator::set_default_state(std::string_view name) {
  int s = find_state(name);
  if (s >= 0) default_ = s;
}

int Animator::find_state(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

size_t Animator::param_index(std::string_view name) {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].first == name) return i;
  // A parameter never set reads false, as it does unlisted.
  params_.emplace_back(std::string(name), false);
  return params_.size() - 1;
}

void Animator::compile() {
  state_names_.clear();
  for (const State& s : states_) state_names_.push_back(find_state(s.name));
  compiled_transitions_.clear();
  any_exit_time_ = false;
  settled_ = false;
  for (const AnimTransition& t : transitions_) {
    any_exit_time_ = any_exit_time_ || t.exit_time;
    CompiledTransition c;
    c.from = t.from.empty() ? kAnyState : find_state(t.from);
    if (c.from < 0 && !t.from.empty()) c.from = kNoState;
    c.to = find_state(t.to);
    for (const Condition& cond : t.conditions) c.conditions.emplace_back(param_index(cond.parameter), cond.value);
    compiled_transitions_.push_back(std::move(c));
  }
  compiled_ = true;
}

void Animator::SetBool(std::string_view name, bool value) {
  for (auto& [key, v] : params_)
    if (key == name) {
      if (v != value) ++flag_changes_;
      v = value;
      return;
    }
  params_.emplace_back(std::string(name), value);
  // A flag not yet set read false.
  if (value) ++flag_changes_;
}

size_t Animator::flag_index(std::string_view name) { return param_index(name); }

bool Animator::GetBool(std::string_view name) const {
  for (const auto& [key, v] : params_)
    if (key == name) return v;
  return false;
}

void Animator::Play(std::string_view state) {
  int s = find_state(state);
  if (s >= 0) enter(s);
}

const std::string& Animator::current_state() const {
  static const std::string none;
  int s = current_ >= 0 ? current_ : (states_.empty() ? -1 : default_);
  return s >= 0 ? states_[size_t(s)].name : none;
}

bool Animator::finished() const {
  if (current_ < 0) return false;
  const Clip& c = states_[size_t(current_)].clip;
  return !c.loop && time_ >= c.length;
}

bool Animator::conditions_hold(const AnimTransition& t, const CompiledTransition& c) const {
  for (const auto& [param, value] : c.conditions)
    if (params_[param].second != value) return false;
  return !t.exit_time || finished();
}

std::vector<std::string_view> Animator::event_operations() const {
  std::vector<std::string_view> names;
  for (const State& s : states_)
    for (const ClipEvent& e : s.clip.events) names.push_back(e.operation);
  return names;
}

void Animator::enter(int state) {
  current_ = state;
  time_ = 0;
  ++entries_;
}

void Animator::fire_events(const Clip& clip, float from, float to, bool include_end) {
  uint64_t entry = entries_;
  for (const ClipEvent& e : clip.events) {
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

GameObject* Animator::track_target(size_t i, const PoseTrack& track) {
  if (track.target.empty()) return &object();
  GameObject* o = world().get(targets_[i]);
  if (!o) {
    o = object().find_child(track.target);
    if (o) targets_[i] = o->handle();
  }
  return o;
}

Quat Animator::turn(size_t i, float degrees) {
  // Compared bit for bit: -0 and 0 give rotations that differ in sign. A fresh entry
  // holds 0 degrees and the identity, which is what 0 degrees turns into.
  auto& [angle, rotation] = turns_[i];
  if (std::bit_cast<uint32_t>(angle) != std::bit_cast<uint32_t>(degrees)) {
    angle = degrees;
    rotation = Quat::from_euler_z(degrees);
  }
  return rotation;
}

void Animator::apply_pose(const Clip& clip, float t) {
  // The parts a clip moves are found by path once per state, not every frame.
  if (targets_state_ != current_) {
    targets_.assign(clip.tracks.size(), ObjectHandle{});
    turns_.assign(clip.tracks.size(), {});
    targets_state_ = current_;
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
  size_t pictures = 0;
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const PoseTrack& track = clip.tracks[i];
    if (unseen && pictures_[i]) {
      ++pictures;
      continue;
    }
    GameObject* target = track_target(i, track);
    if (!target) continue;
    // Showing and hiding a part changes what look-ups find; a pose of pictures only shows.
    if (unseen && track.property != PoseProperty::Active && !target->logic_below()) {
      pictures_[i] = 1;
      ++pictures;
      continue;
    }
    Transform& tr = target->transform();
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
  all_pictures_ = unseen && pictures == clip.tracks.size();
}

void Animator::advance(float dt) {
  if (states_.empty() || !enabled) return;
  if (current_ < 0) enter(default_);

  if (!compiled_) compile();
  // The highest priority among the transitions that hold; the first added on a tie.
  int here = state_names_[size_t(current_)];
  const AnimTransition* best = nullptr;
  int best_to = -1;
  bool settled = settled_ && !any_exit_time_ && settled_changes_ == flag_changes_ && settled_entry_ == entries_;
  for (size_t i = 0; !settled && i < transitions_.size(); ++i) {
    const AnimTransition& t = transitions_[i];
    const CompiledTransition& c = compiled_transitions_[i];
    bool from_here = c.from == kAnyState || c.from == here;
    if (!from_here || !conditions_hold(t, c)) continue;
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

  const State& state = states_[size_t(current_)];
  const Clip& clip = state.clip;
  uint64_t entry = entries_;
  float from = time_;
  float to = time_ + std::max(dt * speed, 0.0f);
  float length = std::max(clip.length, 1e-4f);
  if (clip.loop) {
    // Every pass over an event fires it, also when one frame spans several loops.
    for (int laps = 0; laps < 64; ++laps) {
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
    time_ = std::min(to, length);
  } else {
    bool ends = to >= length && from < length;
    fire_events(clip, from, std::min(to, length), ends);
    if (entries_ != entry) return;
    time_ = std::min(to, length);
  }
  if (object().alive()) apply_pose(clip, time_);
}

void advance_animators(World& world, float game_dt, float real_dt) {
  world.for_each<Animator>([&](Animator& a) { a.advance(a.real_time ? real_dt : game_dt); });
}

}  // namespace eng
